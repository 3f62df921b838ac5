/*
 * Provides scalar, vector and angle helpers for blending, stepping and smoothing values. Angles
 * are in degrees, and the angle versions mostly reduce to the plain ones: deltaAngle finds the
 * short way round, and the result is added to the starting angle. Those results may therefore
 * leave [0, 360), while normalizeAngle and nlerpAngle wrap theirs.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float dist = d.magnitude();
    // The zero test matters when maxDelta is negative: it prevents dividing by a zero distance.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

// floor rounds down, so negatives wrap upwards: repeat(-90, 360) is -90 + 360 = 270. The clamp
// catches rounding just outside the range.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which becomes 0.
    return a >= 360.0f ? 0.0f : a;
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float angle(Vec2 from, Vec2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    float c = clamp(Vec2::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

float signedAngle(Vec2 from, Vec2 to) {
    float unsignedAngle = angle(from, to);
    // sign gives 1 for zero, so opposite vectors yield 180 rather than 0.
    return unsignedAngle * sign(Vec2::cross(from, to));
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    // Returns the target as given: from 350 to 10 with a step of 30 the result is 10, not 370.
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp. With smoothTime 0.2 and deltaTime 0.02, omega is
    // 10, x is 0.2 and e is about 0.819; from rest at 0 towards 10, the output is about 0.17.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees; the working target moves to match, and originalTarget
    // stays for the overshoot test.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True once the output has passed the target from either side; it is then pinned there with
    // zero velocity.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vec2 out{smoothDamp(current.x, target.x, velocity.x, smoothTime, kInfinity, deltaTime),
             smoothDamp(current.y, target.y, velocity.y, smoothTime, kInfinity, deltaTime)};
    // The speed limit applies to the vector as a whole.
    Vec2 step = out - current;
    float maxStep = maxSpeed * deltaTime;
    if (maxSpeed < kInfinity && step.magnitude() > maxStep) {
        out = current + step.normalized() * maxStep;
        // Recomputed from the shortened step, so the next call does not start from a speed above
        // the limit.
        velocity = deltaTime > 0.0f ? (out - current) / deltaTime : Vec2{};
    }
    return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float slerpAngle(float a, float b, float t) { return lerpAngle(a, b, t); }

float nlerpAngle(float a, float b, float t) {
    t = clamp01(t);
    // Rotations about z as unit quaternions (w, z) of the half angles.
    const float halfA = a * kDeg2Rad * 0.5f, halfB = b * kDeg2Rad * 0.5f;
    const float wa = std::cos(halfA), za = std::sin(halfA);
    float wb = std::cos(halfB), zb = std::sin(halfB);
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way. For 0 and 270, flipping makes the halfway result 315 instead of 135.
    if (wa * wb + za * zb < 0.0f) {
        wb = -wb;
        zb = -zb;
    }
    // The blend is not rescaled to unit length because atan2 depends only on the ratio and signs.
    const float w = wa + (wb - wa) * t, z = za + (zb - za) * t;
    return normalizeAngle(2.0f * std::atan2(z, w) * kRad2Deg);
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, with a small floor so
    // values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

}  // namespace engine::math
