/*
 * Compares a capsule collider with geometry worked out separately: ray hits and normals, point
 * overlap, mass and resting height. The fixture places one turned capsule and keeps the ends of
 * its inner segment, from which a signed distance to the true outline follows. Ray tests search
 * along that distance for the entry point and hold the raycast result against it, and the overlap
 * test needs only its sign. The remaining tests build their own upright, offset or falling
 * capsules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

// A fighter's forearm: 0.14 wide, 0.74 long, so its round ends have radius
// 0.07 around a 0.6 long segment.
constexpr Vec2 kSize{0.14f, 0.74f};
constexpr float kRadius = 0.07f;
// Half of what is left of the length without the two round ends: (0.74 - 0.14) / 2 = 0.3. It must
// be changed together with kSize.
constexpr float kHalfSegment = 0.3f;
// How far the shape may stray from the exact capsule.
constexpr float kOutlineTolerance = 0.003f;

// Projects p onto the line and clamps to 0..1, so beyond an end the distance is to that end point,
// which gives the round caps. The two ends must differ, or the division is by zero.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 e = b - a;
    const float s = std::clamp(Vec2::dot(p - a, e) / e.sqrMagnitude(), 0.0f, 1.0f);
    return (p - (a + e * s)).magnitude();
}

// A capsule at (1, 2) turned 30 degrees, measured against its exact outline.
class TurnedCapsule : public PhysicsScene {
protected:
    TurnedCapsule() {
        GameObject* go = object("Limb", {1.0f, 2.0f});
        go->transform().setRotation(30.0f);
        capsule_ = go->addComponent<CapsuleCollider2D>();
        capsule_->setSize(kSize);
        // The up direction turned 30 degrees counter-clockwise, about (-0.5, 0.866). That puts a_
        // near (1.15, 1.74) and b_ near (0.85, 2.26).
        const Vec2 axis{-std::sin(30.0f * math::kDeg2Rad), std::cos(30.0f * math::kDeg2Rad)};
        a_ = Vec2{1.0f, 2.0f} - axis * kHalfSegment;
        b_ = Vec2{1.0f, 2.0f} + axis * kHalfSegment;
        step();
    }
    // Negative inside the capsule, zero on its outline, positive outside.
    float outside(Vec2 p) const { return distanceToSegment(p, a_, b_) - kRadius; }

    // The exact entry distance along a ray: march, then halve the last step.
    float exactEntry(Vec2 origin, Vec2 dir, float reach) const {
        constexpr float kMarch = 1e-3f;
        for (float t = 0.0f; t < reach; t += kMarch) {
            if (outside(origin + dir * t) > 0.0f) continue;
            // The sample before this one was still outside, so the crossing lies between the two.
            float lo = t - kMarch, hi = t;
            // The conditional picks which bound receives the midpoint: lo if it is outside, hi if
            // it is not. Thirty halvings shrink the 0.001 bracket below what a float can resolve
            // here.
            for (int i = 0; i < 30; ++i) ((outside(origin + dir * (0.5f * (lo + hi))) > 0.0f) ? lo : hi) = 0.5f * (lo + hi);
            return hi;
        }
        // A miss; callers tell it from a hit by its sign.
        return -1.0f;
    }

    CapsuleCollider2D* capsule_ = nullptr;
    Vec2 a_, b_;
};

TEST_F(TurnedCapsule, RaysMeetTheRoundOutlineWithItsNormal) {
    // Rays from every side toward the middle, the ends and past the sides.
    const Vec2 targets[] = {(a_ + b_) * 0.5f, a_, b_, a_ + (b_ - a_) * 0.8f, b_ + Vec2{0.05f, 0.0f}};
    int hits = 0;
    // Five targets times 24 directions make 120 rays. Each target lies inside the capsule, even
    // the last, 0.05 from b_ against a radius of 0.07, and each ray starts 2 units back, well
    // outside.
    for (const Vec2 target : targets) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Vec2 dir{std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad)};
            const Vec2 origin = target - dir * 2.0f;
            const float exact = exactEntry(origin, dir, 4.0f);
            const RaycastHit2D hit = Physics2D::raycast(origin, dir, 4.0f);
            const std::string where = "toward (" + std::to_string(target.x) + ", " + std::to_string(target.y) +
                                      ") at " + std::to_string(degrees) + " degrees";
            // Hit or miss has to agree first, because without a hit there is no distance or normal
            // to compare.
            ASSERT_EQ(bool(hit), exact >= 0.0f) << where;
            if (!hit) continue;
            ++hits;
            EXPECT_NEAR(hit.distance, exact, kOutlineTolerance) << where;
            // The normal points away from the segment at the hit.
            const Vec2 p = origin + dir * exact;
            // Clamping the fraction makes the expected normal point away from the end centre on a
            // round end and straight out from the segment on a side. A dot product of 0.99 allows
            // about 8 degrees of error.
            const float along = Vec2::dot(p - a_, b_ - a_) / (b_ - a_).sqrMagnitude();
            const Vec2 away = (p - (a_ + (b_ - a_) * std::clamp(along, 0.0f, 1.0f))).normalized();
            EXPECT_GT(Vec2::dot(hit.normal, away), 0.99f) << where;
        }
    }
    EXPECT_GT(hits, 100);
}

TEST_F(TurnedCapsule, ARayStartingInARoundEndHitsAtItsOrigin) {
    // The start is about 0.042 from b_, inside the 0.07 radius but beyond the segment's end, so
    // only the round cap covers it.
    const RaycastHit2D hit = Physics2D::raycast(b_ + Vec2{0.03f, 0.03f}, {1, 0}, 4.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(TurnedCapsule, PointsInsideAreThoseWithinTheRadiusOfTheSegment) {
    int in = 0;
    for (float x = 0.5f; x <= 1.5f; x += 0.013f) {
        for (float y = 1.5f; y <= 2.5f; y += 0.013f) {
            const float o = outside({x, y});
            // This close to the outline either answer is within tolerance, so the point is left
            // out.
            if (std::fabs(o) < kOutlineTolerance) continue;
            EXPECT_EQ(capsule_->overlapPoint({x, y}), o < 0.0f) << x << ", " << y;
            in += o < 0.0f;
        }
    }
    // Keeps the test from passing on a grid that hardly touches the capsule.
    EXPECT_GT(in, 200);
}

TEST_F(PhysicsScene, RaysMeetAThinCapsuleAtItsSidesAndTips) {
    object("Needle", {0.0f, 0.0f})->addComponent<CapsuleCollider2D>()->setSize({0.02f, 0.5f});
    step();
    // The radius is 0.01 and the half length 0.25, so rays from 1 unit away travel 0.99 to the
    // side and 0.75 to the tip.
    EXPECT_NEAR(Physics2D::raycast({-1.0f, 0.0f}, {1, 0}).distance, 0.99f, kOutlineTolerance);
    EXPECT_NEAR(Physics2D::raycast({0.0f, -1.0f}, {0, 1}).distance, 0.75f, kOutlineTolerance);
}

TEST_F(PhysicsScene, ACapsuleWeighsItsRoundEndsAsWholeDiscs) {
    GameObject* go = object("Limb", {0.0f, 0.0f});
    go->transform().setRotation(30.0f);
    auto* body = go->addComponent<Rigidbody2D>();
    body->setMass(2.0f);
    auto* capsule = go->addComponent<CapsuleCollider2D>();
    capsule->setSize(kSize);
    capsule->setOffset({0.1f, 0.2f});
    // A box between the end centres and a whole disc at each, about the middle.
    const float r = kRadius, h = kHalfSegment;
    const float boxArea = 4.0f * h * r, discArea = math::kPi * r * r;
    // Rectangle inertia with sides 2h and 2r, then for each disc its own r²/2 plus h² for its
    // distance from the middle. The halves of the discs that overlap the box count twice, in area
    // as well as in inertia, so perMass must divide by that same enlarged area.
    const float boxI = boxArea * (4.0f * h * h + 4.0f * r * r) / 12.0f;
    const float discI = discArea * (0.5f * r * r + h * h);
    const float perMass = (boxI + 2.0f * discI) / (boxArea + 2.0f * discArea);
    EXPECT_NEAR(body->inertia(), 2.0f * perMass, 2.0f * perMass * 1e-4f);
    // The centre is in the body's own space: it equals the offset, untouched by the 30 degree
    // turn.
    EXPECT_NEAR(body->centerOfMass().x, 0.1f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().y, 0.2f, 1e-5f);
}

struct RestCase {
    const char* name;
    bool edgeGround;
    bool lying;
};

class CapsuleAtRest : public PhysicsScene, public ::testing::WithParamInterface<RestCase> {};

TEST_P(CapsuleAtRest, RestsOnItsRoundOutline) {
    GameObject* ground = object("Ground", {0.0f, 0.0f});
    if (GetParam().edgeGround) {
        ground->addComponent<EdgeCollider2D>()->setPoints({{-3.0f, 0.0f}, {3.0f, 0.0f}});
    } else {
        ground->addComponent<BoxCollider2D>()->setSize({6.0f, 1.0f});
        // Puts the top of the 1 high box at y 0, level with the edge, so both grounds share one
        // expected height.
        ground->transform().setPosition({0.0f, -0.5f});
    }
    GameObject* limb = object("Limb", {0.0f, 1.0f});
    limb->transform().setRotation(GetParam().lying ? 90.0f : 0.0f);
    // Without this a standing capsule could topple off its round tip.
    limb->addComponent<Rigidbody2D>()->setFreezeRotation(true);
    limb->addComponent<CapsuleCollider2D>()->setSize(kSize);
    step(150);
    // Lying, the centre is one radius up, 0.07; standing, it is 0.3 + 0.07 = 0.37.
    const float expected = GetParam().lying ? kRadius : kHalfSegment + kRadius;
    // Contacts keep polygons a skin apart, less the solver's slop.
    EXPECT_NEAR(limb->transform().position().y, expected + 0.005f, kOutlineTolerance);
}

INSTANTIATE_TEST_SUITE_P(Grounds, CapsuleAtRest,
                         ::testing::Values(RestCase{"LyingOnABox", false, true}, RestCase{"StandingOnABox", false, false},
                                           RestCase{"LyingOnAnEdge", true, true},
                                           RestCase{"StandingOnAnEdge", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
