/*
 * Runs knife, grab and colour-splat behaviour inside a simulated game world and checks the results
 * from outside. The knife and grab tests place bodies a short drop apart, step the physics until
 * they touch, and read health, log lines, gravity or joints. The splat tests skip the physics
 * contact and hand the splat system a collision built by hand. Damage values come from the shared
 * rig, 25 for a knife on a fighter and 20 for the rifle entry on a level enemy, so the expected
 * healths follow from those numbers.
 */
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/ColorSplatSystem.h"
#include "game/combat/Grab.h"
#include "game/combat/MeleeScript.h"
#include "game/ragdoll/RagdollLimb.h"
#include "tests/game/combat/CombatWorld.h"

using combat_test::CombatWorld;

namespace {

// A fighter whose only limb is a light dynamic body with a knife fixed on
// it, held above the victim's limb so the blade drops onto it.
struct Blade {
    engine::GameObject* owner;
    engine::Rigidbody2D* arm;
};

// The rig makes its limb static, so the limb is switched to dynamic here or it would never fall.
// Rotation is frozen so the arm keeps its angle on the way down and while resting. An ownerHealth
// of 0 gives a blade whose fighter is already dead.
Blade bladeAbove(CombatWorld& w, engine::Vec2 at, float ownerHealth) {
    engine::GameObject* owner = w.rig("Owner", "Untagged", at, {0.2f, 0.2f});
    w.fighterHealth(*owner, ownerHealth);
    engine::GameObject& limb = CombatWorld::limbOf(*owner);
    auto* arm = limb.getComponent<engine::Rigidbody2D>();
    arm->setBodyType(engine::BodyType::Dynamic);
    arm->setFreezeRotation(true);
    engine::instantiate(w.templateRef("blade_knife"), at, 0.0f, &limb);
    return {owner, arm};
}

// Clears the velocity along with the move, so the next drop starts from rest and not with whatever
// speed the arm had.
void lift(const Blade& blade, engine::Vec2 to) {
    blade.arm->setPosition(to);
    blade.arm->setVelocity({});
}

}  // namespace

// The victim's box is 1 high around y = 0, so its top is at 0.5 and the blade starts above it. One
// cut takes 25: 100 becomes 75, and the second drop makes it 50.
TEST(Melee, ABladeRestingInAFighterCutsOnceUntilItLeavesAndStrikesAgain) {
    CombatWorld w;
    engine::GameObject* victim = w.rig("Victim", "Player", {0.0f, 0.0f}, {2.0f, 1.0f});
    PlayerHealth& health = w.fighterHealth(*victim, 100.0f);
    const Blade blade = bladeAbove(w, {0.0f, 1.4f}, 100.0f);
    // Long enough for the fall and a good while of resting contact; a cut repeated on each step
    // would take health far below 75.
    w.run(1.0);
    EXPECT_FLOAT_EQ(health.health, 75.0f) << "one cut while the blade rests";
    EXPECT_EQ(w.count("knife"), 1);
    // Raising the arm to 2.5 ends the contact, which is what allows another cut. The drop is
    // longer now, hence the longer run.
    lift(blade, {0.0f, 2.5f});
    w.run(1.5);
    EXPECT_FLOAT_EQ(health.health, 50.0f) << "a second strike after leaving";
}

// Both owners have health 0. The targets stand 6 apart and are 2 wide, so each blade can reach
// only the one below it: the enemy must stay at 50 while the fighter goes from 100 to 75.
TEST(Melee, ADeadFightersBladeStillCutsFightersButNoLevelEnemy) {
    CombatWorld w;
    engine::GameObject* enemy = w.rig("Enemy", "Enemy", {-3.0f, 0.0f}, {2.0f, 1.0f});
    EnemyHealth& enemyHealth = w.enemyHealth(*enemy, 50.0f);
    engine::GameObject* victim = w.rig("Victim", "BodyPlayer", {3.0f, 0.0f}, {2.0f, 1.0f});
    PlayerHealth& fighterHealth = w.fighterHealth(*victim, 100.0f);
    bladeAbove(w, {-3.0f, 1.4f}, 0.0f);
    Blade second = bladeAbove(w, {3.0f, 1.4f}, 0.0f);
    (void)second;
    w.run(1.0);
    EXPECT_FLOAT_EQ(enemyHealth.health, 50.0f);
    EXPECT_FLOAT_EQ(fighterHealth.health, 75.0f);
}

// The enemy's health equals the rig's damageRifle of 20, so a single cut brings it to 20 - 20 = 0
// and is already the killing one.
TEST(Melee, ALivingFightersBladeCutsALevelEnemyWithTheRifleEntryAndNoFlashWhenItKills) {
    CombatWorld w;
    engine::GameObject* enemy = w.rig("Enemy", "BodyEnemy", {0.0f, 0.0f}, {2.0f, 1.0f});
    EnemyHealth& health = w.enemyHealth(*enemy, 20.0f);
    bladeAbove(w, {0.0f, 1.4f}, 100.0f);
    w.run(0.5);
    EXPECT_LE(health.health, 0.0f);
    EXPECT_EQ(w.find("DaggerFlash"), nullptr) << "a killing strike shows no dagger effect";
}

// A hand limb with Grab, hanging free (no fighter around it).
struct Hand {
    engine::GameObject* object;
    Grab* grab;
    engine::Rigidbody2D* body;
};

// The grab mask holds bit 9, the hand's own layer, while the crates and the wall are left on their
// default layer and are still expected to be grabbed. The gravity scale starts at 1 so that a
// later change and its undoing can be seen.
Hand handAt(CombatWorld& w, engine::Vec2 at) {
    engine::GameObject* hand = w.runtime.createObject("Hand");
    hand->setLayer(9);
    hand->transform().setPosition(at);
    auto* body = hand->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(1.0f);
    hand->addComponent<engine::BoxCollider2D>()->setSize({0.2f, 0.2f});
    auto* limb = hand->addComponent<RagdollLimb>();
    limb->rigidbody = body;
    auto* grab = hand->addComponent<Grab>();
    grab->grabLayer = engine::LayerMask{1u << 9};
    return {hand, grab, body};
}

engine::ActionContext phase(engine::InputPhase p) {
    engine::ActionContext c;
    c.phase = p;
    return c;
}

// The hand's lower edge is at 0.9 and the crate's top at 0.5, so the input comes first and the
// joint appears only once the hand has fallen onto the crate.
TEST(GrabTest, HoldingABodyRaisesTheHandsGravityAndReleasingRestoresIt) {
    CombatWorld w;
    engine::GameObject* crate = w.runtime.createObject("Crate");
    crate->transform().setPosition({0.0f, 0.0f});
    crate->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Static);
    crate->addComponent<engine::BoxCollider2D>()->setSize({2.0f, 1.0f});
    Hand hand = handAt(w, {0.0f, 1.0f});
    w.frames(1);
    hand.grab->OnGrab(phase(engine::InputPhase::Started));
    ASSERT_TRUE(w.runUntil([&] { return hand.grab->currentJoint() != nullptr; }, 1.0));
    EXPECT_FLOAT_EQ(hand.body->gravityScale(), 3.0f);
    EXPECT_EQ(hand.grab->currentJoint()->connectedBody(), crate->getComponent<engine::Rigidbody2D>());
    hand.grab->OnGrab(phase(engine::InputPhase::Cancelled));
    // The joint's removal is given two frames to take effect before it is checked.
    w.frames(2);
    EXPECT_FLOAT_EQ(hand.body->gravityScale(), 1.0f);
    EXPECT_EQ(hand.grab->currentJoint(), nullptr);
    // A null currentJoint alone could mean that Grab merely forgot the joint, so the hand's
    // components are searched too.
    std::vector<engine::Joint2D*> joints;
    hand.object->getComponents(joints);
    EXPECT_TRUE(joints.empty()) << "the joint is removed, not left on the hand";
}

// The wall has a collider but no rigidbody. Both hands drop 0.1 onto it, and only the held one
// receives the input.
TEST(GrabTest, AWallGrabPinsTheHandAndAContactWithoutTheInputLastsOneFrame) {
    CombatWorld w;
    engine::GameObject* wall = w.runtime.createObject("Wall");
    wall->addComponent<engine::BoxCollider2D>()->setSize({4.0f, 1.0f});
    Hand held = handAt(w, {-1.0f, 0.7f});
    Hand loose = handAt(w, {1.0f, 0.7f});
    held.grab->OnGrab(phase(engine::InputPhase::Started));
    ASSERT_TRUE(w.runUntil([&] { return held.grab->currentJoint() != nullptr; }, 1.0));
    const engine::Vec2 pinned = held.object->transform().position();
    // With its collider off the hand can no longer rest on the wall, so for the next second only
    // the joint can keep it up.
    held.object->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    w.run(1.0);
    EXPECT_NEAR(held.object->transform().position().y, pinned.y, 0.05f) << "hangs where it grabbed";
    EXPECT_EQ(loose.grab->currentJoint(), nullptr);
    std::vector<engine::Joint2D*> joints;
    loose.object->getComponents(joints);
    EXPECT_TRUE(joints.empty());
}

TEST(GrabTest, AGrabbedBodyDestroyedOrASceneUnloadLeavesNoJointBehind) {
    CombatWorld w;
    engine::GameObject* crate = w.runtime.createObject("Crate");
    // Without gravity the crate waits below the hand; otherwise both would fall together and might
    // not meet.
    crate->addComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    crate->addComponent<engine::BoxCollider2D>()->setSize({2.0f, 1.0f});
    Hand hand = handAt(w, {0.0f, 1.0f});
    hand.grab->OnGrab(phase(engine::InputPhase::Started));
    ASSERT_TRUE(w.runUntil([&] { return hand.grab->currentJoint() != nullptr; }, 1.0));
    w.runtime.destroy(crate);
    w.run(0.5);
    // The joint object outlives the crate and is still reachable through Grab, but it must report
    // that it is no longer connected.
    EXPECT_FALSE(hand.grab->currentJoint()->isConnected());
    // The hand goes after the crate it held, and then the scene is replaced; stepping on
    // afterwards has to work with both bodies gone.
    w.runtime.destroy(hand.object);
    w.frames(2);
    ASSERT_TRUE(w.load("Sandbox"));
    w.run(0.5);
}

namespace {

// A limb with a sprite of a colour, struck by an object of a tag.
struct Struck {
    RagdollLimb* limb;
    engine::GameObject* striker;
};

// With sprite false the limb gets no SpriteRenderer and the colour is not used. The striker always
// gets a box collider, because contactWith looks for one.
Struck limbOfColour(CombatWorld& w, engine::Color color, const std::string& strikerTag, bool sprite = true) {
    engine::GameObject* limbObject = w.runtime.createObject("Limb");
    if (sprite) limbObject->addComponent<engine::SpriteRenderer>()->color = color;
    auto* limb = limbObject->addComponent<RagdollLimb>();
    engine::GameObject* striker = w.runtime.createObject("Striker");
    striker->setTag(strikerTag);
    striker->addComponent<engine::BoxCollider2D>();
    return {limb, striker};
}

engine::Collision2D contactWith(engine::GameObject& striker) {
    engine::Collision2D c;
    c.otherCollider = striker.getComponent<engine::BoxCollider2D>();
    return c;
}

}  // namespace

TEST(Splats, OneBurstPerColourAndOnlyShotsPlayIt) {
    CombatWorld w;
    auto* painter = w.runtime.createObject("Splats")->addComponent<ColorSplatSystem>();
    painter->hitParticleSystemTemplate = w.templateRef("splat_burst");
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        engine::Color color;
        const char* tag;
        bool sprite;
        size_t bursts;
    };
    // The painter is shared by all cases, so bursts is a running total. Red makes the first, the
    // red dagger reuses it, blue adds a second, and neither the untagged striker nor the limb
    // without a sprite adds more.
    const Case cases[] = {
        {red, "Bullet", true, 1}, {red, "dagger", true, 1}, {blue, "Bullet", true, 2},
        {blue, "Untagged", true, 2}, {engine::Color{0, 1, 0, 1}, "Bullet", false, 2},
    };
    for (const Case& c : cases) {
        Struck s = limbOfColour(w, c.color, c.tag, c.sprite);
        painter->doColorSplat(*s.limb, contactWith(*s.striker));
        EXPECT_EQ(painter->burstCount(), c.bursts) << c.tag;
    }
}

TEST(Splats, SceneryMovesTheBurstWithoutPlayingIt) {
    CombatWorld w;
    auto* painter = w.runtime.createObject("Splats")->addComponent<ColorSplatSystem>();
    painter->hitParticleSystemTemplate = w.templateRef("splat_burst");
    Struck shot = limbOfColour(w, {1, 0, 0, 1}, "Bullet");
    painter->doColorSplat(*shot.limb, contactWith(*shot.striker));
    // Lets the shot's particles die out, so that a count of 0 at the end shows the scenery contact
    // emitted none.
    w.run(2.0);
    Struck floor = limbOfColour(w, {1, 0, 0, 1}, "Environment");
    // The limb stays at its default place, so a burst found at x = 4 must have taken its position
    // from the striker's side.
    floor.striker->transform().setPosition({4.0f, 2.0f});
    painter->doColorSplat(*floor.limb, contactWith(*floor.striker));
    engine::GameObject* burst = w.find("SplatBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform().position().x, 4.0f, 1e-4f);
    EXPECT_EQ(burst->getComponent<engine::ParticleSystem>()->particleCount(), 0);
}
