// The jump trigger: one upward impulse on the bot per physics step of
// contact, however many of its limbs are inside.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/bots/JumpObstacle.h"
#include "game/ragdoll/Flopkin.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

// Vertical momentum of the whole ragdoll: the joints only move it between
// limbs, so what changes it is gravity and the impulses from outside.
float verticalMomentum(aiControl& brain) {
    float p = 0.0f;
    for (const auto& limb : brain.getComponent<Flopkins::Flopkin>()->ragdollLimbs)
        p += limb->rigidbody->mass() * limb->rigidbody->velocity().y;
    return p;
}

// What `steps` physics steps in a jump trigger of the given force add to
// the momentum of a falling bot (past the moment its muscles come on,
// when the limbs damp their fall).
float momentumGainedInZone(float force, int steps) {
    BotWorld w;
    aiControl* brain = w.bot({0.0f, 60.0f});
    engine::GameObject* zone = w.box("Jump", {0.0f, 55.0f}, {6.0f, 30.0f}, "Ignore Raycast", true);
    zone->addComponent<JumpObstacle>()->force = force;
    w.step(30);
    const float before = verticalMomentum(*brain);
    w.step(steps);
    return verticalMomentum(*brain) - before;
}

}  // namespace

TEST(JumpObstacle, TenStepsInTheZoneGiveTenImpulses) {
    constexpr float kForce = 1.5f;
    constexpr int kSteps = 10;
    const float pushed = momentumGainedInZone(kForce, kSteps);
    const float free = momentumGainedInZone(0.0f, kSteps);
    EXPECT_NEAR(pushed - free, kSteps * kForce, 0.05f);
}

TEST(JumpObstacle, StopsTheWalkWhileInsideAndMarksTheBotInTheAirUntilItLeaves) {
    BotWorld w;
    aiControl* brain = w.bot({0.0f, 30.0f});
    w.box("Jump", {0.0f, 30.5f}, {6.0f, 4.0f}, "Ignore Raycast", true)->addComponent<JumpObstacle>();
    w.step(2);
    brain->Move(1.0f);
    w.step();
    EXPECT_TRUE(brain->inAir);
    EXPECT_EQ(brain->moveVector.x, 0.0f);
    EXPECT_TRUE(w.runUntil([&] { return !brain->inAir; }, 3.0)) << "falls out of the zone";
}

// A zone that lets a descending bot pass throws up no bot whose target lies
// well below it, so it walks down into a hollow toward its opponent; it
// still throws one whose target is level or above, and a zone without the
// field throws every bot.
TEST(JumpObstacle, AZoneThatLetsBotsDescendThrowsUpNoBotWhoseTargetLiesBelow) {
    struct Case {
        const char* name;
        bool letsDescend;
        bool armed;
        float targetHeight;  // above the bot's feet
        bool thrown;
    };
    const Case cases[] = {
        {"its weapon on the ground below", true, false, -4.0f, false},
        {"armed, its opponent on the ground below", true, true, -4.0f, false},
        {"armed, its opponent level with it", true, true, 1.8f, true},
        {"its weapon up on a shelf", true, false, 6.0f, true},
        {"a zone for every bot, the opponent below", false, true, -4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotWorld w;
        w.box("Step", {0.0f, 3.5f}, {6.0f, 1.0f});
        auto* jump = w.box("Jump", {0.0f, 5.5f}, {4.0f, 3.0f}, "Ignore Raycast", true)->addComponent<JumpObstacle>();
        jump->force = 5.0f;
        jump->letsDescend = c.letsDescend;
        aiControl* brain = w.stillBotWithTarget(c.armed, c.targetHeight);
        const engine::GameObject* body = brain->bodyTransform.get();
        const float standing = body->transform().position().y;
        float highest = standing;
        w.runUntil([&] {
            highest = std::max(highest, body->transform().position().y);
            return false;
        }, 1.0);
        if (c.thrown) EXPECT_GT(highest - standing, 0.5f);
        else EXPECT_NEAR(highest - standing, 0.0f, 0.3f);
    }
}
