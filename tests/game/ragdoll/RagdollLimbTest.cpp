// The limb's muscle, inertia, ground test, stand-up damping and arm push,
// on the limbs of the real fighter (and one loose limb) in the Sandbox.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/game/ragdoll/RagdollWorld.h"
#include "tests/game/ragdoll/SeamDoubles.h"

using namespace ragdoll_test;
using engine::Vec2;

namespace {

// Turns a layer's name into a mask with just that layer's bit set, the form groundLayer is filled
// with below. The index has to be under 32, the width of the mask.
uint32_t layerBit(const char* name) { return uint32_t(1) << engine::ProjectSettings::current().layerOf(name); }

// The path runs from the fighter or scene object down, and has to name an existing object, since
// the result of find is used straight away.
engine::Collider2D* shapeOf(const RagdollWorld& w, const std::string& path) {
    return w.find(path)->getComponent<engine::Collider2D>();
}

}  // namespace

TEST(RagdollLimb, InertiaIsMuscleForceTimesTheStartingInertiaWithAnAbsoluteFloor) {
    struct Case {
        float force;
        bool active;
        float expected;  // factor of the starting inertia, or absolute when floored
        bool floored;
    } cases[] = {
        {0.0f, true, 0.001f, true},   {0.0005f, true, 0.001f, true}, {0.0f, false, 0.001f, true},
        {0.001f, true, 0.001f, false}, {2.5f, true, 2.5f, false},     {2.5f, false, 2.5f, false},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        RagdollLimb* torso = w.limb("Body");
        // The unfloored rows are multiples of this value, so a case stops here if it is close to
        // zero and the comparison would mean little.
        ASSERT_GT(torso->currentInertia, 0.01f) << "read once the shapes are on the body";
        torso->muscleForce = c.force;
        torso->isMuscleActive = c.active;
        w.frames(2);
        const float expected = c.floored ? c.expected : c.expected * torso->currentInertia;
        // The tolerance scales with the expected value, because the rows range from 0.001 to 2.5
        // times the starting inertia and one fixed margin would be too wide for the small ones.
        EXPECT_NEAR(w.body("Body")->inertia(), expected, expected * 1e-4f) << "force " << c.force;
    }
}

// Only an assigned hand that holds nothing forces the target to zero. An arm without a hand keeps
// the written 45, just as one with an item does.
TEST(RagdollLimb, AnEmptyHandKeepsTheWeaponArmAtZero) {
    struct Case {
        const char* hand;  // none, empty or holding
        float expectedTarget;
    } cases[] = {{"none", 45.0f}, {"empty", 0.0f}, {"holding", 45.0f}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        // The left arm, away from the fighter's real hand, which keeps its own arm limp while empty.
        RagdollLimb* arm = w.limb("LowerArmL");
        arm->isweaponholder = true;
        if (std::string(c.hand) != "none") {
            auto* hand = w.runtime.createObject("Hand", w.find("Player1/Root/LowerArmL"))->addComponent<FakeHand>();
            if (std::string(c.hand) == "holding") hand->item = w.runtime.createObject("Gun");
            // In the "none" case this stays unassigned, which is a different state from a hand
            // whose item is empty.
            arm->ınteract = hand;
        }
        for (int frame = 0; frame < 30; ++frame) {
            // Written before each frame, so a limb that cleared its target only once would end at
            // 45 again. The zero read after the last frame shows that it is cleared repeatedly.
            arm->muscleRotation = 45.0f;  // what an aiming component would write every frame
            w.frames(1);
        }
        EXPECT_FLOAT_EQ(arm->muscleRotation, c.expectedTarget) << c.hand;
        // The target alone does not prove that the arm moved, so the body's angle is checked too.
        // deltaAngle compares across the wrap, so 359 counts as one degree from 0.
        EXPECT_NEAR(engine::math::deltaAngle(c.expectedTarget, w.body("LowerArmL")->rotation()), 0.0f, 5.0f) << c.hand;
    }
}

TEST(RagdollLimb, SwitchingTheMuscleBackOnDampsTheFallFor035Seconds) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    engine::GameObject* loose = w.runtime.createObject("Loose");
    // Starts high above the arena, so the speeds read below come from gravity and damping and not
    // from a landing.
    loose->transform().setPosition({0.0f, 40.0f});
    engine::Rigidbody2D* body = loose->addComponent<engine::Rigidbody2D>();
    loose->addComponent<engine::CircleCollider2D>();
    RagdollLimb* limb = loose->addComponent<RagdollLimb>();
    w.run(0.6);  // a new limb stands up once, as it had no muscle state before

    // Off and on again before the limb looks: nothing to stand up from.
    const float before = body->velocity().y;
    limb->isMuscleActive = false;
    limb->isMuscleActive = true;
    w.run(0.2);
    // Gaining more than 1.5 units per second within 0.2 s means the fall went on undamped, so the
    // quick off and on started no stand-up.
    EXPECT_LT(body->velocity().y, before - 1.5f);

    limb->isMuscleActive = false;
    // The muscle stays off across frames this time, so the limb sees the off state and the next
    // switch-on counts as standing up.
    w.run(0.3);
    const float falling = body->velocity().y;
    ASSERT_LT(falling, -6.0f);
    limb->isMuscleActive = true;
    // 0.25 s lies inside the 0.35 s window, so the speed is read while the damping still works.
    // The next 0.35 s end 0.6 s after the switch, leaving 0.25 s of free fall to build up speed
    // again.
    w.run(0.25);
    EXPECT_GT(body->velocity().y, -0.5f) << "damped while standing up";
    w.run(0.35);
    EXPECT_LT(body->velocity().y, -2.0f) << "falling freely again afterwards";
}

// Each case starts from a leg that stands on the ground and changes one condition. Apart from the
// unchanged first row, the change alone has to clear isGrounded.
TEST(RagdollLimb, GroundTestCountsOnlyShapesTheLimbCanTouch) {
    struct Case {
        const char* name;
        std::function<void(RagdollWorld&, RagdollLimb&)> change;
        bool grounded;
    } cases[] = {
        {"standing on the ground", [](RagdollWorld&, RagdollLimb&) {}, true},
        {"only its own fighter in the circle",
         [](RagdollWorld&, RagdollLimb& leg) { leg.groundLayer = {layerBit("Player")}; }, false},
        {"ground switched off for this leg",
         [](RagdollWorld& w, RagdollLimb& leg) {
             // The ground stays where it is and in the leg's layer mask. Only the ignored pair of
             // shapes keeps it from counting.
             engine::Physics2D::ignoreCollision(*shapeOf(w, "Ground"), *leg.getComponent<engine::Collider2D>());
         },
         false},
        {"no ground layers", [](RagdollWorld&, RagdollLimb& leg) { leg.groundLayer = {}; }, false},
        {"detection off", [](RagdollWorld&, RagdollLimb& leg) { leg.isActiveGroundDetection = false; }, false},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        w.frames(2);
        RagdollLimb* leg = w.limb("LowerLegL");
        // Without this check a leg that was not grounded to begin with would pass the false rows
        // for the wrong reason.
        ASSERT_TRUE(leg->isGrounded);
        c.change(w, *leg);
        // A single frame is enough because the flag is worked out anew rather than kept from the
        // last contact, and the leg has hardly moved by then.
        w.frames(1);
        EXPECT_EQ(leg->isGrounded, c.grounded) << c.name;
    }
}

TEST(RagdollLimb, GroundTestLeavesOutTheLimbsOwnShape) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    engine::GameObject* loose = w.runtime.createObject("Loose");
    loose->transform().setPosition({-6.0f, 6.0f});
    loose->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);  // stays where it is
    loose->addComponent<engine::CircleCollider2D>();
    RagdollLimb* limb = loose->addComponent<RagdollLimb>();
    limb->isActiveGroundDetection = true;
    // The limb and the floor below are created without choosing a layer and both fall under this
    // bit, so the mask cannot be what leaves out the limb's own shape.
    limb->groundLayer = {layerBit("Default")};
    // With no offset the check is centred on the limb itself, inside its own collider.
    limb->groundCheckOriginOffset = {0.0f, 0.0f};
    w.frames(2);
    EXPECT_FALSE(limb->isGrounded) << "its own shape is in the circle";

    engine::GameObject* floor = w.runtime.createObject("Floor");
    // The top edge is at 5.85 + 0.1 = 5.95, just 0.05 under the limb's centre, so the floor
    // reaches into the check circle.
    floor->transform().setPosition({-6.0f, 5.85f});
    floor->addComponent<engine::BoxCollider2D>()->setSize({1.0f, 0.2f});
    w.frames(1);
    // The same limb with the same settings now reports ground, so the earlier false came from
    // skipping its own shape and not from a check that finds nothing.
    EXPECT_TRUE(limb->isGrounded);
}

TEST(RagdollLimb, AnArmStrikingAnEnemyOrAPlayerShovesEveryCentreNearby) {
    struct Case {
        const char* tag;
        bool shoves;
    } cases[] = {{"Enemy", true}, {"Player", true}, {"Untagged", false}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        w.controller()->startFight = false;  // its drive would cancel the shove at once
        // The victim stands to the right of the striker, with the striking arm between the two
        // centres. A push away from the arm therefore shows as positive x for the victim and
        // negative x for the striker.
        w.spawnFighter({1.6f, 0.0f})->setName("Victim");
        w.run(0.3);
        const RagdollLimb* arm = w.limb("LowerArmR");
        engine::GameObject* struck = w.runtime.createObject("Struck");
        struck->setTag(c.tag);
        // Placed right on the arm, so the contact arises in the next frames without having to
        // swing the arm.
        struck->transform().setPosition(arm->transform().position());
        struck->addComponent<engine::BoxCollider2D>()->setSize({0.1f, 0.1f});
        w.frames(2);
        const float own = w.body("Body")->velocity().x;
        const float victim = w.body("Body", "Victim")->velocity().x;
        if (c.shoves) {
            EXPECT_GT(victim, 20.0f) << c.tag << ": pushed away from the arm";
            EXPECT_LT(own, -1.0f) << c.tag << ": the striker's own centre too";
        } else {
            // The untagged box overlaps the arm in the same way, so near-zero speeds here show
            // that the tag and not the contact itself sets off the shove.
            EXPECT_NEAR(victim, 0.0f, 0.5f) << c.tag;
            EXPECT_NEAR(own, 0.0f, 0.5f) << c.tag;
        }
    }
}

// The row with the root at 20 tells local from world angles: in world terms the limb is at -10, or
// 350, yet 330 is expected, which is -30 + 360. The last row wraps the other way, 400 - 360 = 40.
TEST(RagdollLimb, MuscleTargetsTakeThePoseRelativeToTheParentInZeroTo360) {
    struct Case {
        float rootRotation;
        float limbLocal;
        float expected;
    } cases[] = {{0.0f, -30.0f, 330.0f}, {20.0f, -30.0f, 330.0f}, {0.0f, 400.0f, 40.0f}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        RagdollLimb* arm = w.limb("LowerArmL");
        w.find("Player1/Root")->transform().setLocalRotation(c.rootRotation);
        arm->transform().setLocalRotation(c.limbLocal);
        arm->SyncMuscleRotationWithPose();
        EXPECT_NEAR(arm->muscleRotation, c.expected, 1e-3f) << c.rootRotation << " " << c.limbLocal;
        arm->ResetMuscleRotation();
        EXPECT_EQ(arm->muscleRotation, 0.0f);
    }
}

// A forearm left folded back against its elbow limit (as a limp arm swings
// before it takes a gun) reaches a target across the wrap point: the short
// way round runs into the limit, so the muscle takes the long way.
TEST(RagdollLimb, AnArmFoldedAgainstItsElbowLimitStillTurnsToItsTarget) {
    // With the upper arm hanging at 0, a fold of -145 puts the forearm 125 degrees from a target
    // of 90 the short way, which leads deeper into the fold. The long way is 235 degrees, back
    // through the straight arm. The second row mirrors this, and the third starts unfolded.
    struct Case {
        float fold;    // the forearm's angle to the upper arm
        float target;  // world angle of both arm limbs
    } cases[] = {{-145.0f, 90.0f}, {145.0f, -90.0f}, {0.0f, 90.0f}};
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        w.frames(5);
        RagdollLimb* upper = w.limb("UpperArmL");
        RagdollLimb* lower = w.limb("LowerArmL");
        // The fold is added to the upper arm's present angle, because after five frames of
        // simulation that angle need not be exactly 0.
        w.body("LowerArmL")->setRotation(w.body("UpperArmL")->rotation() + c.fold);
        for (int frame = 0; frame < 60; ++frame) {
            upper->muscleRotation = c.target;
            // Both limbs get the same world angle, so reaching it means that the arm has
            // straightened and the fold is undone.
            lower->muscleRotation = c.target;
            w.frames(1);
        }
        for (const char* limb : {"UpperArmL", "LowerArmL"})
            EXPECT_NEAR(engine::math::deltaAngle(w.body(limb)->rotation(), c.target), 0.0f, 10.0f)
                << limb << ", folded " << c.fold << ", target " << c.target;
    }
}
