// The controller driving the real fighter: speeds, jumps, gravity by jump
// phase and the brake on reversal.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/game/ragdoll/RagdollWorld.h"
#include "tests/game/ragdoll/SeamDoubles.h"

using namespace ragdoll_test;
using engine::Vec2;
using Flopkins::FlopkinController;

namespace {

// Reads the centre body's velocity when the physics step begins, after the
// controller's physics-step hook has set it.
class StepProbe : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> centre;
    Vec2 velocity;
    // Keeps the last reading when the centre is gone, so a test can still compare it after the
    // frames have run.
    void fixedUpdate() override {
        if (centre) velocity = centre->velocity();
    }
};

// Added to the fighter's top object when the controller is already there, and aimed at the limb
// named Body.
StepProbe* probe(RagdollWorld& w, const std::string& fighter) {
    auto* p = w.find(fighter)->addComponent<StepProbe>();
    p->centre = w.body("Body", fighter);
    return p;
}

// A fighter high above the ground, fighting.
engine::GameObject* airborne(RagdollWorld& w) {
    engine::GameObject* f = w.spawnFighter({0.0f, 40.0f});
    f->setName("Flyer");
    // Without this flag the controller leaves the fighter's speed alone, as the table in the first
    // test shows.
    f->getComponent<FlopkinController>()->startFight = true;
    w.frames(2);
    return f;
}

// Gives every limb the same known state, wiping out the speed gathered while falling, so that
// whatever differs after a step was written by that step.
void setAll(RagdollWorld& w, const std::string& fighter, Vec2 velocity, float gravityScale) {
    for (const auto& limb : w.creature(fighter)->ragdollLimbs) {
        limb->rigidbody->setVelocity(velocity);
        limb->rigidbody->setGravityScale(gravityScale);
    }
}

}  // namespace

// The speed is the input times 18 on the ground or 8 in the air, so half input on the ground gives
// 9. Before the fight no speed is set and the body just stands, hence the wider tolerance.
TEST(FlopkinController, SetsTheCentreSpeedFromInputGroundAndAir) {
    struct Case {
        const char* name;
        bool inAir;
        bool fighting;
        float input;
        float speed;
        float tolerance;
    } cases[] = {
        {"full right on ground", false, true, 1.0f, 18.0f, 1e-4f},
        {"half right on ground", false, true, 0.5f, 9.0f, 1e-4f},
        {"full left on ground", false, true, -1.0f, -18.0f, 1e-4f},
        {"full right in the air", true, true, 1.0f, 8.0f, 1e-4f},
        {"before the fight starts: left standing", false, false, 1.0f, 0.0f, 0.1f},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        // Lets the ground tests settle first; the controller picks its speed by whether the
        // fighter stands.
        w.frames(2);
        const std::string fighter = c.inAir ? airborne(w)->name() : "Player1";
        // Set after airborne(), which turns the flag on itself.
        w.controller(fighter)->startFight = c.fighting;
        StepProbe* p = probe(w, fighter);
        w.frames(1);
        w.input.setActionValue(1, "move", {c.input, 0.0f});
        w.frames(3);
        EXPECT_NEAR(p->velocity.x, c.speed, c.tolerance) << c.name;
    }
}

TEST(FlopkinController, HeldJumpJumpsOnceEveryJumpDelay) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    FlopkinController* controller = w.controller();
    controller->jumpForce = 0;  // stays on the ground, so only the delay limits the jumps
    w.frames(2);
    // Never released during the loop, so the delay alone separates one jump from the next.
    w.input.setActionValue(1, "jump", {0.0f, 1.0f});
    std::vector<float> jumps;
    for (int frame = 0; frame < 240; ++frame) {
        w.frames(1);
        // A jump shows up as a new lastJumpTime; the initial value is skipped, and a time that has
        // not changed is not recorded twice.
        if (controller->lastJumpTime > 0.0f && (jumps.empty() || jumps.back() != controller->lastJumpTime))
            jumps.push_back(controller->lastJumpTime);
    }
    ASSERT_GE(jumps.size(), 4u);
    // The delay also counts from the start, so a jump held from the beginning still waits 0.75 s.
    EXPECT_GE(jumps[0], 0.75f);
    for (size_t i = 1; i < jumps.size(); ++i) {
        EXPECT_GE(jumps[i] - jumps[i - 1], 0.75f - 1e-4f);
        // Jumps happen on physics steps of 0.02 s. After a jump at 0.76 the next must fall between
        // 1.51 and 1.53, give or take the rounding margin.
        EXPECT_LE(jumps[i] - jumps[i - 1], 0.75f + 0.02f + 1e-4f) << "the next step after the delay";
    }
}

// Falling, or rising slower than 9, gives scale 2; rising faster than 13 gives 8 and sets the dust
// flag. Exactly 0 and the range from 9 to 13 write nothing. The pairs 8.99 and 9, 13 and 13.01 pin
// down which side each limit belongs to.
TEST(FlopkinController, GravityScaleFollowsTheJumpPhase) {
    // No phase sets this value, so finding it afterwards means the controller did not touch the
    // scale.
    constexpr float kUnchanged = 7.0f;
    struct Case {
        float vy;
        float scale;
        bool landingDust;
    } cases[] = {{-0.5f, 2.0f, false},  {0.0f, kUnchanged, false}, {8.99f, 2.0f, false},
                 {9.0f, kUnchanged, false}, {13.0f, kUnchanged, false}, {13.01f, 8.0f, true}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        airborne(w);
        FlopkinController* controller = w.controller("Flyer");
        setAll(w, "Flyer", {0.0f, c.vy}, kUnchanged);
        // Called directly instead of running a frame, so gravity cannot shift the speed away from
        // the limit under test.
        controller->fixedUpdate();
        EXPECT_FLOAT_EQ(w.body("Head", "Flyer")->gravityScale(), c.scale) << "rising at " << c.vy;
        EXPECT_EQ(controller->jumpparticlebool, c.landingDust) << "rising at " << c.vy;
    }
}

TEST(FlopkinController, GroundedLimbsAreLightUnlessDead) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    w.run(0.2);
    for (const auto& limb : w.creature()->ragdollLimbs) EXPECT_FLOAT_EQ(limb->rigidbody->gravityScale(), 0.5f);
    // Back to 1, so that any further write of 0.5 by the controller would be seen.
    setAll(w, "Player1", {0.0f, 0.0f}, 1.0f);
    w.controller()->isDead = true;
    w.run(0.2);
    for (const auto& limb : w.creature()->ragdollLimbs) EXPECT_FLOAT_EQ(limb->rigidbody->gravityScale(), 1.0f);
}

// The limbs start at (5, -1) and the centre at (5, -3), and the different falls show where each
// result comes from. Reversing zeroes the sideways speed of the other limbs and gives them the
// centre's fall of -3; with no input, or input the same way, they keep (5, -1). The centre always
// takes input times 8 and keeps its own fall.
TEST(FlopkinController, ReversingBrakesEveryLimbAndFallingKeepsOnlyItsFall) {
    struct Case {
        const char* name;
        float input;
        Vec2 centre;  // after the step
        Vec2 others;
    } cases[] = {
        {"reversing", -1.0f, {-8.0f, -3.0f}, {0.0f, -3.0f}},
        {"no input", 0.0f, {0.0f, -3.0f}, {5.0f, -1.0f}},
        {"same way", 1.0f, {8.0f, -3.0f}, {5.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        airborne(w);
        setAll(w, "Flyer", {5.0f, -1.0f}, 2.0f);
        w.body("Body", "Flyer")->setVelocity({5.0f, -3.0f});
        FlopkinController* controller = w.controller("Flyer");
        // Set straight on the controller, bypassing the input system, so that the single step
        // below uses exactly this value.
        controller->moveVector = {c.input, 0.0f};
        controller->fixedUpdate();
        const Vec2 centre = w.body("Body", "Flyer")->velocity();
        const Vec2 other = w.body("LowerLegL", "Flyer")->velocity();
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f) << c.name;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f) << c.name;
        EXPECT_NEAR(other.x, c.others.x, 1e-4f) << c.name;
        EXPECT_NEAR(other.y, c.others.y, 1e-4f) << c.name;
    }
}

// The muzzle, shield and target lie on one level at x = 2, 4 and 6, so the shield is the first
// thing on the line whenever it exists.
TEST(FlopkinController, TwoPlayerAutoFireShootsOnlyAlongAClearLineToTheBody) {
    struct Case {
        const char* name;
        int players;
        bool blocked;
        int shots;
    } cases[] = {{"clear line", 2, false, 1}, {"something else first", 2, true, 0}, {"against the bot", 1, false, 0}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        w.frames(2);
        auto box = [&](const char* name, const char* tag, Vec2 at) {
            engine::GameObject* o = w.runtime.createObject(name);
            o->setTag(tag);
            // Target and shield share a layer and differ in tag, so the layer alone cannot tell
            // the controller whether to shoot.
            o->setLayer(engine::ProjectSettings::current().layerOf("Player2"));
            o->transform().setPosition(at);
            o->addComponent<engine::BoxCollider2D>()->setSize({0.4f, 0.4f});
            return o;
        };
        engine::GameObject* target = box("Target", "BodyPlayer", {6.0f, 4.0f});
        if (c.blocked) box("Shield", "Untagged", {4.0f, 4.0f});
        engine::GameObject* item = w.runtime.createObject("Gun");
        auto* gun = item->addComponent<FakeGun>();
        gun->startPosition = w.runtime.createObject("Muzzle", item);
        gun->startPosition->transform().setPosition({2.0f, 4.0f});
        auto* hand = w.runtime.createObject("Hand")->addComponent<FakeHand>();
        hand->item = item;
        FlopkinController* controller = w.controller();
        // The controller reaches the gun through the hand's item, and the fake gun counts the
        // shots.
        controller->interact = hand;
        controller->m_ManyPlayer = c.players;
        controller->_enemy = target;
        // A single frame, so a clear line gives exactly one shot.
        w.frames(1);
        EXPECT_EQ(gun->shots, c.shots) << c.name;

        // Destroying the target must also clear gunhit, even in the cases where it was never set.
        w.runtime.destroy(target);
        w.frames(2);
        EXPECT_FALSE(controller->gunhit) << c.name << ": no line of fire to a fighter that is gone";
    }
}
