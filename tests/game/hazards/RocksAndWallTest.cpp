// Dropping and floating rocks, the rolling ball and the sliding wall.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Layers.h"
#include "game/hazards/SceneryMotion.h"
#include "game/hazards/dragwall.h"
#include "tests/game/hazards/SceneryWorld.h"

using namespace scenery_test;

struct Toucher {
    const char* name;
    bool drops;
};

class RockFall : public ::testing::TestWithParam<Toucher> {};

// A limb stand-in dropped onto the stone: only a lower leg sets it off, and
// the stone falls 1.5 s after the touch.
TEST_P(RockFall, FallsOneAndAHalfSecondsAfterALowerLegTouchesIt) {
    SceneryWorld w;
    engine::GameObject* stone = w.clone("scenery_rock_fall", {0.0f, 4.0f});
    auto* body = stone->getComponent<engine::Rigidbody2D>();
    w.crate(GetParam().name, {0.0f, 4.7f}, {0.3f, 0.3f});
    w.frames(10);
    ASSERT_TRUE(body->isKinematic());
    w.run(1.3);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_NEAR(stone->transform().position().y, 4.0f, 1e-4f);
    w.run(0.3);
    EXPECT_EQ(body->bodyType() == engine::BodyType::Dynamic, GetParam().drops);
    w.run(0.5);
    EXPECT_EQ(stone->transform().position().y < 3.5f, GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(Limbs, RockFall,
                         ::testing::Values(Toucher{"LowerLegL", true}, Toucher{"LowerLegR", true},
                                           Toucher{"UpperLegL", false}, Toucher{"Body", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A floating rock switches the floating-rock and moving-hazard layers on when
// it starts; its first touch lets gravity take it at half; landing on the
// scenery switches the layers off until another floating rock starts.
TEST(FloatingRock, TheScenerySwitchesItsLayersOffUntilTheNextRockStarts) {
    SceneryWorld w;
    engine::Physics2D::ignoreLayerCollision(Layers::FloatingRock, Layers::HazardB, true);
    engine::GameObject* rock = w.clone("scenery_rock_floating", {0.0f, 4.0f});
    auto* body = rock->getComponent<engine::Rigidbody2D>();
    w.frames(2);
    EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(Layers::FloatingRock, Layers::HazardB));
    const float turned = engine::math::deltaAngle(0.0f, rock->transform().rotation());
    EXPECT_GE(turned, -35.0f);
    EXPECT_LE(turned, 34.0f);
    EXPECT_EQ(turned, float(int(turned)));
    w.run(1.0);
    EXPECT_NEAR(rock->transform().position().y, 4.0f, 1e-3f);  // floats until touched
    w.crate("Pebble", {0.0f, 5.2f}, {0.3f, 0.3f});
    ASSERT_TRUE(w.runUntil([&] { return body->gravityScale() == 0.5f; }, 1.0));
    EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(Layers::FloatingRock, Layers::HazardB));
    w.floor("Floor", {0.0f, -1.0f}, {20.0f, 2.0f});
    ASSERT_TRUE(w.runUntil(
        [&] { return engine::Physics2D::getIgnoreLayerCollision(Layers::FloatingRock, Layers::HazardB); }, 5.0));
    w.clone("scenery_rock_floating", {6.0f, 4.0f});
    w.frames(2);
    EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(Layers::FloatingRock, Layers::HazardB));
}

// The push is added every frame, so at twice the frame rate the ball gains
// twice the speed in the same game time.
TEST(BigBall, ItsPushIsPerFrame) {
    auto speedAfterOneSecond = [](int framesPerSecond) {
        SceneryWorld w;
        engine::GameObject* ball = w.clone("scenery_big_ball", {0.0f, 5.0f});
        auto* body = ball->getComponent<engine::Rigidbody2D>();
        body->setGravityScale(0.0f);
        for (int f = 0; f < framesPerSecond; ++f) w.runtime.tick(1.0 / framesPerSecond);
        return body->velocity().x;
    };
    const float at60 = speedAfterOneSecond(60), at120 = speedAfterOneSecond(120);
    EXPECT_LT(at60, -1.0f);
    EXPECT_NEAR(at120 / at60, 2.0f, 0.05f);
}

class SlidingWall : public ::testing::Test {
protected:
    void SetUp() override {
        w.floor("Floor", {0.0f, -1.0f}, {30.0f, 2.0f});
        ASSERT_TRUE(w.clone("scenery_drag_wall", {0.0f, 0.0f}));
        wall = w.find("SlidingWall/Wall");
        slider = wall->getComponent<dragwall>();
        w.frames(2);
    }
    // Where the wall's moves so far take it.
    float x() const { return SceneryMotion::positionOf(*wall).x; }

    SceneryWorld w;
    engine::GameObject* wall = nullptr;
    dragwall* slider = nullptr;
};

// Per frame, not per second: 60 frames move it 60 steps.
TEST_F(SlidingWall, BothSwitchesOnMoveItLeftAndClearTheRightOne) {
    slider->moveleft = slider->moveright = true;
    const float start = x();
    w.frames(60);
    EXPECT_FALSE(slider->moveright);
    EXPECT_TRUE(slider->moveleft);
    EXPECT_NEAR(x(), start - 60 * slider->velocity, 1e-4f);
    slider->moveleft = false;
    slider->moveright = true;
    w.frames(30);
    EXPECT_NEAR(x(), start - 30 * slider->velocity, 1e-4f);
}

// The plates are its switches: a fighter standing on one slides the wall
// that way until it goes. Right first: sliding left takes the wall over the
// plates.
TEST_F(SlidingWall, AFighterOnAPlateSlidesItThatWay) {
    struct Plate {
        const char* name;
        float direction;
    };
    for (const Plate& plate : {Plate{"PlateRight", 1.0f}, Plate{"PlateLeft", -1.0f}}) {
        const engine::Vec2 at = w.find(std::string("SlidingWall/") + plate.name)->transform().position();
        engine::GameObject* f = w.fighter(std::string("On") + plate.name, at);
        w.run(1.0);
        const float before = x();
        w.run(1.0);
        EXPECT_NEAR(x() - before, plate.direction * 60 * slider->velocity, 0.05f) << plate.name;
        w.runtime.destroyImmediate(f);
        w.frames(2);
        const float left = x();
        w.run(0.5);
        EXPECT_NEAR(x(), left, 1e-4f) << plate.name;
    }
}
