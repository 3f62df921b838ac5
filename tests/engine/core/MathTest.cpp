/*
 * Checks the math helpers, the random source and the transform hierarchy against values worked out
 * by hand. The angle cases centre on the wrap at 360 degrees, where plain subtraction gives the
 * wrong turn. The damping cases step a value frame by frame and watch the whole path, not just its
 * end. The transform cases build a parent and child in a Runtime and compare world poses with
 * local ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"

using namespace engine;

TEST(Math, AngleHelpers) {
    struct Case {
        float a, b, delta;
    } cases[] = {{10, 30, 20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-30, 30, 60}, {720, 0, 0}};
    // The delta is the short signed turn: 350 to 10 gives 20, not -340, a half turn comes out as
    // +180, and whole turns drop out, so 720 to 0 gives 0.
    for (const auto& c : cases) EXPECT_NEAR(math::deltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
    EXPECT_NEAR(math::normalizeAngle(-30), 330, 1e-4f);
    EXPECT_NEAR(math::normalizeAngle(360), 0, 1e-4f);
    EXPECT_NEAR(math::signedAngle({1, 0}, {0, 1}), 90, 1e-3f);
    EXPECT_NEAR(math::signedAngle({1, 0}, {0, -1}), -90, 1e-3f);
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_NEAR(math::lerpAngle(350, 10, 0.5f), 360, 1e-3f);
    EXPECT_NEAR(math::moveTowards(0.0f, 10.0f, 3.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(math::moveTowards(9.0f, 10.0f, 3.0f), 10.0f, 1e-6f);
}

TEST(Math, NlerpAngleBlendsTheShortWayAndLagsTheSphericalBlendEarly) {
    EXPECT_NEAR(math::nlerpAngle(0, 90, 0.5f), 45, 1e-3f);
    // Measured through deltaAngle so that 0 and 360 both pass as the same direction.
    EXPECT_NEAR(math::deltaAngle(0, math::nlerpAngle(350, 10, 0.5f)), 0, 1e-3f);
    EXPECT_NEAR(math::nlerpAngle(10, 350, 0.25f), 5, 0.1f);
    EXPECT_NEAR(math::nlerpAngle(30, 120, 1.5f), 120, 1e-3f);
    EXPECT_NEAR(math::nlerpAngle(30, 120, -1.0f), 30, 1e-3f);
    // A quarter of the blend of a right angle turns about 21.6 degrees, not 22.5.
    EXPECT_NEAR(math::nlerpAngle(0, 90, 0.25f), 21.6f, 0.05f);
}

TEST(Math, SmoothDampIsCriticallyDampedAndNeverOvershoots) {
    float v = 0, x = 10;
    float prev = x;
    for (int i = 0; i < 200; ++i) {
        // v carries the rate of change from one call to the next, so each run needs its own v, set
        // to zero before the first step.
        x = math::smoothDamp(x, 0.0f, v, 0.3f, math::kInfinity, 0.02f);
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x, prev);
        prev = x;
    }
    EXPECT_NEAR(x, 0.0f, 1e-3f);
    // Smooth time = step: a vertical speed of 5 is almost gone after 0.35 s.
    v = 0;
    float speed = 5;
    for (int i = 0; i < 18; ++i) speed = math::smoothDamp(speed, 0.0f, v, 0.02f, math::kInfinity, 1.0f / 60);
    EXPECT_LT(std::fabs(speed), 0.01f);
}

TEST(Random, IntegersExcludeUpperBoundFloatsIncludeBoth) {
    Random::seed(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range returns its bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(Random::range(5, 5), 5);
    Random::seed(7);
    int a = Random::range(0, 1000);
    Random::seed(7);
    EXPECT_EQ(Random::range(0, 1000), a) << "a seed replays the same draws";
}

TEST(TransformTest, WorldAndLocalPoseThroughParents) {
    Runtime rt;
    GameObject* parent = rt.createObject("P");
    GameObject* child = rt.createObject("C", parent);
    parent->transform().setPosition({2, 0});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2});
    child->transform().setLocalPosition({1, 0});
    child->transform().setLocalRotation(-30);
    // Scale, then rotate, then move: (1, 0) doubles to (2, 0), turns by 90 to (0, 2), and the
    // parent's (2, 0) makes it (2, 2).
    Vec2 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(child->transform().rotation(), 60, 1e-4f);
    child->transform().setPosition({0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, 0, 1e-4f);
    child->transform().setParent(nullptr);
    EXPECT_NEAR(child->transform().rotation(), 60, 1e-4f) << "world pose kept on re-parenting";
    // The parent's scale of 2 moves into the child's own local scale when the parent is dropped.
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4f);
}

TEST(TransformTest, MirroredParentFlipsChildPositions) {
    Runtime rt;
    GameObject* parent = rt.createObject("P");
    GameObject* child = rt.createObject("C", parent);
    child->transform().setLocalPosition({1, 0});
    parent->transform().setLocalScale({-1, 1});
    EXPECT_NEAR(child->transform().position().x, -1, 1e-5f);
    // Local 0.5 plus the child's offset of 1 is 1.5, which the parent mirrors to -1.5.
    EXPECT_NEAR(child->transform().transformPoint({0.5f, 0}).x, -1.5f, 1e-5f);
}
