// The creature of the real fighter: its centre, its ground state, its walk
// flags and the limb events it re-raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "tests/game/ragdoll/RagdollWorld.h"

using namespace ragdoll_test;
using Flopkins::Flopkin;

// Each case changes flags, masses or the stored centre after loading, then runs Initialize again
// to repeat the choice.
TEST(Flopkin, ChoosesTheFlaggedCentreElseTheHeaviestLimb) {
    struct Case {
        const char* name;
        std::function<void(RagdollWorld&)> change;
        const char* centre;
    } cases[] = {
        {"the flagged torso", [](RagdollWorld&) {}, "Body"},
        {"no flag: the heaviest",
         [](RagdollWorld& w) {
             w.limb("Body")->isCenterOfRagdoll = false;
             // Cleared because a centre that is already set is kept, as the last case shows; the
             // masses would then never be compared.
             w.creature()->centerOfMass.reset();
             w.body("UpperLegR")->setMass(10.0f);
         },
         "UpperLegR"},
        {"equally heavy: the one found first",
         [](RagdollWorld& w) {
             w.limb("Body")->isCenterOfRagdoll = false;
             w.creature()->centerOfMass.reset();
             w.body("UpperLegR")->setMass(10.0f);
             // Two limbs share the top mass, so the result depends on search order: a later limb
             // must be strictly heavier to replace the one already chosen.
             w.body("Head")->setMass(10.0f);
         },
         "Head"},
        {"two flagged: the later one",
         [](RagdollWorld& w) { w.limb("LowerLegR")->isCenterOfRagdoll = true; }, "LowerLegR"},
        {"no flag: a centre already set stays",
         [](RagdollWorld& w) {
             w.limb("Body")->isCenterOfRagdoll = false;
             w.creature()->centerOfMass = w.limb("UpperArmL");
         },
         "UpperArmL"},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        c.change(w);
        w.creature()->Initialize();
        EXPECT_EQ(w.creature()->centerOfMass.get(), w.limb(c.centre)) << c.name;
    }
}

TEST(Flopkin, ChoosesANewCentreWhenTheOldOneIsDestroyed) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    w.runtime.destroy(w.find("Player1/Root/Body"));
    // Gives the runtime time to carry out the destruction and the creature time to notice that its
    // centre is gone.
    w.frames(2);
    EXPECT_EQ(w.creature()->centerOfMass.get(), w.limb("UpperLegL")) << "the first of the heaviest left";
    w.input.setActionValue(1, "move", {1.0f, 0.0f});
    w.run(0.5);
    // Movement proves that the controller follows the creature's current centre and does not hold
    // on to the old limb.
    EXPECT_GT(w.body("UpperLegL")->position().x, 1.0f) << "the controller drives the new centre";

    // Takes away every remaining limb, then keeps the game running so that each user of the centre
    // meets an empty one.
    w.runtime.destroy(w.find("Player1/Root"));
    w.run(0.5);
    EXPECT_FALSE(w.creature()->centerOfMass) << "no limbs, no centre, and nothing breaks";
}

// Makes the torso a working ground sensor and turns both legs' sensors off, so the two sources
// disagree.
TEST(Flopkin, OnlyTheLegsTellWhetherItStands) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    RagdollLimb* torso = w.limb("Body");
    torso->isActiveGroundDetection = true;
    torso->groundLayer = w.limb("LowerLegL")->groundLayer;
    // The check circle hangs 1.9 below the torso so that it reaches the ground while the fighter
    // stands.
    torso->groundCheckOriginOffset = {0.0f, -1.9f};
    torso->groundCheckRadius = 0.5f;
    w.limb("LowerLegL")->isActiveGroundDetection = false;
    w.limb("LowerLegR")->isActiveGroundDetection = false;
    w.frames(3);
    // Must hold first: if the torso did not sense the ground, the creature's false below would
    // prove nothing.
    ASSERT_TRUE(torso->isGrounded);
    EXPECT_FALSE(w.creature()->isGrounded);
    // One leg is enough for the creature to count as standing.
    w.limb("LowerLegR")->isActiveGroundDetection = true;
    w.frames(3);
    EXPECT_TRUE(w.creature()->isGrounded);
}

TEST(Flopkin, WalkFlagsFollowTheInputOnlyOnGround) {
    struct Case {
        bool grounded;
        float x;
        bool walkR;
        bool walkL;
    } cases[] = {{true, 1.0f, true, false},
                 {true, -0.5f, false, true},
                 {true, 0.0f, false, false},
                 {false, 1.0f, false, false},
                 {false, -1.0f, false, false}};
    // One world serves all cases, and no frame runs between them, so nothing recalculates the
    // isGrounded value set by hand.
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    Flopkin* creature = w.creature();
    const engine::Animator* animator = creature->animator.get();
    ASSERT_NE(animator, nullptr);
    for (const Case& c : cases) {
        // Starts from a walk to the right so that stale flags would show. In the fourth case the
        // ground state is still true from the third, so this call sets WalkR and the call in the
        // air has to clear it.
        creature->PlayWalkAnimation({1.0f, 0.0f});
        creature->isGrounded = c.grounded;
        creature->PlayWalkAnimation({c.x, 0.0f});
        EXPECT_EQ(animator->getBool("WalkR"), c.walkR) << c.grounded << " " << c.x;
        EXPECT_EQ(animator->getBool("WalkL"), c.walkL) << c.grounded << " " << c.x;
    }
}

TEST(Flopkin, WalkingRightPlaysTheStepCycleOnTheLegs) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    w.frames(2);
    w.input.setActionValue(1, "move", {1.0f, 0.0f});
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        w.frames(1);
        // Reads the angle the muscle aims for and not the limb's real rotation, so the check is
        // about the animation and not about physics.
        const float target = w.limb("UpperLegL")->muscleRotation;
        lowest = std::min(lowest, target);
        highest = std::max(highest, target);
    }
    // Checks the state as well as the swing, since the leg's movement alone would not tell which
    // walk is playing.
    EXPECT_EQ(w.creature()->animator->currentState(), "WalkR");
    EXPECT_GT(highest - lowest, 40.0f) << "the leg swings back and forth";
    w.input.setActionValue(1, "move", {0.0f, 0.0f});
    // Three frames without input must be enough to leave the walk.
    w.frames(3);
    EXPECT_EQ(w.creature()->animator->currentState(), "Idle");
}

TEST(Flopkin, ReRaisesEachLimbEventOnceAsItsOwn) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    Flopkin* creature = w.creature();
    creature->Initialize();  // building again must not forward twice
    std::vector<std::string> seen;
    auto record = [&](const char* kind) {
        // Collision events pass a Collision2D and trigger events a Collider2D; the generic
        // parameter lets one recorder serve both. kind is captured by value because the listener
        // outlives the call that made it.
        return [&seen, kind](RagdollLimb& limb, auto& other) {
            const engine::Collider2D* shape = nullptr;
            if constexpr (std::is_same_v<std::decay_t<decltype(other)>, engine::Collision2D>) shape = other.otherCollider;
            else shape = &other;
            // Each entry names the event, the limb and the other object, for example "trigger
            // entered Head Zone".
            seen.push_back(std::string(kind) + " " + limb.gameObject().name() + " " + shape->gameObject().name());
        };
    };
    creature->OnRagdollLimbCollisionExit2D.addListener(record("contact ended"));
    creature->OnRagdollLimbTriggerEnter2D.addListener(record("trigger entered"));
    creature->OnRagdollLimbTriggerExit2D.addListener(record("trigger left"));

    engine::GameObject* zone = w.runtime.createObject("Zone");
    // Placed right on the head so that the trigger is entered without the fighter having to move.
    zone->transform().setPosition(w.body("Head")->position());
    auto* area = zone->addComponent<engine::BoxCollider2D>();
    area->setSize({0.2f, 0.2f});
    area->setTrigger(true);
    w.frames(3);
    // Moved far above the fighter, which makes the head leave the zone.
    zone->transform().setPosition({0.0f, 20.0f});
    w.frames(3);
    // Waits past the 0.75 s jump delay, so the jump asked for next is accepted and both feet leave
    // the ground.
    w.run(0.8);
    w.input.setActionValue(1, "jump", {0.0f, 1.0f});
    w.frames(6);

    auto count = [&](const std::string& line) { return std::count(seen.begin(), seen.end(), line); };
    // Exactly one of each: if the second Initialize had added another set of listeners, every
    // count would be 2.
    EXPECT_EQ(count("trigger entered Head Zone"), 1);
    EXPECT_EQ(count("trigger left Head Zone"), 1);
    EXPECT_EQ(count("contact ended LowerLegL Ground"), 1);
    EXPECT_EQ(count("contact ended LowerLegR Ground"), 1);
}
