/*
 * Runs the hazard scene to check a blade's turning rate and the throw it gives a fighter, the
 * latter on a cloned saw set against the fighter's leg.
 */
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/SawScript.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

TEST(Saw, TurnsAtItsRate) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    engine::Transform& saw = w.find("Saw")->transform();
    const float rate = saw.gameObject().getComponent<SawScript>()->SawRot;
    const float before = saw.rotation();
    w.run(0.5);
    EXPECT_NEAR(engine::math::deltaAngle(before, saw.rotation()), engine::math::deltaAngle(0.0f, rate * 0.5f), 0.5f);
}

// Once per touch, two impulses along the blade's right and up: a blade
// turned 90 degrees throws up and to the left.
TEST(Saw, ThrowsTheFightersCentreAlongTheBlade) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    w.run(0.5);
    w.health().healthReduce = 0.0f;
    engine::GameObject* saw = w.clone("hazard_saw", w.at("LowerLegR") + engine::Vec2{0.8f, 0.3f}, 90.0f);
    ASSERT_NE(saw, nullptr);
    // Without turning, the blade keeps its 90 degrees, so its right points straight up and its up
    // points left.
    saw->getComponent<SawScript>()->SawRot = 0.0f;
    w.runtime.tick(kFrame);
    auto* centre = w.limb("Body")->getComponent<engine::Rigidbody2D>();
    const float m = centre->mass();
    // An impulse changes velocity by its size over the mass: 150 along each axis gives -150/m in x
    // and +150/m in y.
    EXPECT_NEAR(centre->velocity().x, -150.0f / m, 150.0f / m * 0.1f);
    EXPECT_NEAR(centre->velocity().y, 150.0f / m, 150.0f / m * 0.1f);
    w.run(0.5);
    EXPECT_GT(w.at("Body").y, 3.0f) << "thrown clear of the blade";
}

}  // namespace
