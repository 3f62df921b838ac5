#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

class Laser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open());
        w.run(0.5);
    }
    engine::LineRenderer& beamOf(engine::GameObject& laser) const {
        return *laser.transform().find("Beam")->gameObject().getComponent<engine::LineRenderer>();
    }
    engine::Vec2 firePointOf(engine::GameObject& laser) const {
        return laser.transform().find("FirePoint")->position();
    }
    HazardWorld w;
};

// damagePunch 7: a seventh of it, 1 health, on each of 60 frames.
TEST_F(Laser, TakesSixtyHealthASecondAtSixtyFrames) {
    w.health().damagePunch = 7.0f;
    ASSERT_NE(w.clone("hazard_laser", w.at("Head") - engine::Vec2{3.0f, 0.0f}), nullptr);
    w.frames(1);
    const float before = w.health().health;
    w.frames(60);
    EXPECT_NEAR(before - w.health().health, 60.0f, 1.0f);
}

TEST_F(Laser, AClearPathDrawsAHundredUnitsFromTheFirePoint) {
    engine::GameObject* laser = w.clone("hazard_laser", {0.0f, 30.0f}, 90.0f);
    w.frames(1);
    const engine::LineRenderer& beam = beamOf(*laser);
    ASSERT_EQ(beam.positionCount(), 2);
    const engine::Vec2 from = firePointOf(*laser);
    EXPECT_LT(engine::Vec2::distance(beam.points[0], from), 1e-4f);
    EXPECT_LT(engine::Vec2::distance(beam.points[1], from + engine::Vec2{0.0f, 100.0f}), 1e-3f);
}

TEST_F(Laser, TheBeamEndsOnWhatItMeets) {
    engine::GameObject* laser = w.clone("hazard_laser", {0.0f, 30.0f}, -90.0f);
    w.frames(1);
    const engine::Vec2 end = beamOf(*laser).points[1];
    EXPECT_NEAR(end.x, 0.0f, 1e-3f);
    EXPECT_NEAR(end.y, 0.0f, 1e-3f) << "the ground's top";
}

// Something between the laser and its own fire point is seen by the first
// ray only: the beam then runs clear from the fire point instead of ending
// at nothing.
TEST_F(Laser, AnObstacleBehindTheFirePointLeavesTheBeamClear) {
    engine::GameObject* laser = w.clone("hazard_laser", {0.0f, 30.0f}, 90.0f);
    engine::GameObject* plate = w.runtime.createObject("Plate");
    plate->transform().setPosition({0.0f, 30.25f});
    plate->addComponent<engine::BoxCollider2D>()->setSize({1.0f, 0.1f});
    w.frames(2);
    const engine::Vec2 from = firePointOf(*laser);
    EXPECT_LT(engine::Vec2::distance(beamOf(*laser).points[1], from + engine::Vec2{0.0f, 100.0f}), 1e-3f);
}

// The scene's turning laser holds still for its delay, then closes the same
// share of what is left of the turn each frame and settles on the target.
TEST(TurningLaser, WaitsThenEasesOntoTheTargetAndStays) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    engine::Transform& pivot = w.find("TurningLaser/Pivot")->transform();
    const float target = w.find("TurningLaser/Target")->transform().rotation();
    const float start = pivot.rotation();
    w.run(1.9);
    EXPECT_FLOAT_EQ(pivot.rotation(), start);
    w.run(0.2);
    float left = std::fabs(engine::math::deltaAngle(pivot.rotation(), target));
    EXPECT_LT(left, std::fabs(engine::math::deltaAngle(start, target)));
    for (int f = 0; f < 30; ++f) {
        w.frames(1);
        const float now = std::fabs(engine::math::deltaAngle(pivot.rotation(), target));
        EXPECT_LT(now, left);
        EXPECT_NEAR(now / left, 0.98f, 0.01f) << "a fiftieth of the rest each frame";
        left = now;
    }
    w.run(5.0);
    EXPECT_NEAR(engine::math::deltaAngle(pivot.rotation(), target), 0.0f, 0.1f);
}

}  // namespace
