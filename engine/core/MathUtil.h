#pragma once
#include <cmath>
#include <limits>

#include "engine/core/Vec2.h"

namespace engine::math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float clamp(float v, float lo, float hi);
float clamp01(float v);
// Unclamped linear interpolation.
float lerpUnclamped(float a, float b, float t);
// Linear interpolation with t clamped to [0, 1].
float lerp(float a, float b, float t);
// Inverse of lerp, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);
// Steps current toward target by at most maxDelta, never overshooting.
float moveTowards(float current, float target, float maxDelta);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta);
// Wraps t into [0, length).
float repeat(float t, float length);
// Angle normalised into [0, 360).
float normalizeAngle(float degrees);
// Shortest signed difference target - current, in (-180, 180].
float deltaAngle(float current, float target);
// Signed angle from a to b in degrees, in [-180, 180], counter-clockwise positive.
float signedAngle(Vec2 from, Vec2 to);
// Unsigned angle between two vectors in degrees, [0, 180].
float angle(Vec2 from, Vec2 to);
// Interpolates angles the short way round, t clamped to [0, 1].
float lerpAngle(float a, float b, float t);
// Steps an angle toward a target the short way round by at most maxDelta.
float moveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring smoothing toward target. velocity is carried
// between calls by the caller; smoothTime is the approximate time to reach
// the target; maxSpeed limits the rate (infinity for none); deltaTime is the
// step. Never overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
// smoothDamp on angles, taking the short way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Rotation blend between two z angles (degrees): the spherical blend of two
// rotations about the same axis, t clamped to [0, 1].
float slerpAngle(float a, float b, float t);
// The normalised linear blend of the same two rotations, the short way
// round, t clamped to [0, 1], in [0, 360). It moves a little slower than
// the spherical blend near the ends and a little faster in the middle.
float nlerpAngle(float a, float b, float t);

// Sign as used by the game: 1 for zero and positive values, -1 for negative.
float sign(float v);
bool approximately(float a, float b);
// The value, or the fallback when it is NaN or infinite (content may hold either).
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace engine::math
