/*
 * Exercises how a hand takes, drops and fires guns in the loaded arena. A gun comes into the hand
 * by touch, by the interact input or by the bot's call, and these differ in what happens to its
 * collisions with the holder. A take picks up nearestInteractable and puts it in
 * currentInteractable, so several tests set or clear the first by hand to decide what a press will
 * do. The firing tests count shots by the ammunition lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ActionContext.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/FlopkinController.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/ragdoll/RotationFlipper.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// The interact action of player one in its first phase; the hand ignores the Performed phase of
// the same action.
engine::ActionContext started() { return {"interact", 1, engine::InputPhase::Started, {1, 0}}; }

class InteractTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open("Game"));
        w.run(0.5);  // the fighters stand
    }
    engine::Collider2D* shape(Gun& gun) const { return gun.getComponent<engine::Collider2D>(); }
    // Looks only at the pair of gun and torso, which speaks for the whole fighter. The gun must
    // still have its collider, as the result of shape is dereferenced.
    bool collidesWithHolder(Gun& gun, const std::string& fighter) const {
        const engine::Collider2D* torso = w.body(fighter).getComponent<engine::Collider2D>();
        return !engine::Physics2D::getIgnoreCollision(*shape(gun), *torso);
    }
    size_t bullets() const { return w.tagged("Bullet").size(); }

    WeaponsWorld w;
};

TEST_F(InteractTest, TouchTakesAFreeGunOntoTheHandAnchor) {
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->transform().parent(), &w.anchor("Player1").transform());
    EXPECT_TRUE(gun->getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(gun->alreadyequipped);
    EXPECT_FALSE(gun->weawponparticle->activeSelf()) << "the pick-up glow goes once taken";
    EXPECT_TRUE(gun->getComponent<RotationFlipper>()->activeRotationFlip);
    EXPECT_FALSE(collidesWithHolder(*gun, "Player1")) << "a gun taken by touch stops colliding with its holder";
    w.run(0.5);
    EXPECT_LT(engine::Vec2::distance(gun->transform().position(), w.anchor("Player1").transform().position()), 0.01f)
        << "the held gun follows the hand";
}

TEST_F(InteractTest, TouchingAGunSomeoneHoldsTakesOnlyItsShape) {
    Gun* gun = w.arm("Bot", "gun_pistol");
    ASSERT_NE(gun, nullptr);
    // The touch is reported by a direct call, so the fighters need not meet. The gun loses its
    // collider but stays in the bot's hand.
    w.hand("Player1").onTriggerEnter2D(*shape(*gun));
    w.frames(1);
    EXPECT_EQ(shape(*gun), nullptr);
    EXPECT_EQ(w.hand("Player1").currentInteractable, nullptr);
    EXPECT_EQ(w.hand("Bot").currentInteractable, &gun->gameObject());
}

TEST_F(InteractTest, InteractWithTheGunStillInReachDropsAndTakesItBackInOnePress) {
    Interact& hand = w.hand("Player1");
    engine::GameObject* gun = w.clone("gun_rifle", w.anchor("Player1").transform().position());
    // Set by hand with no frame in between, so it is the press that takes the gun and not a touch.
    hand.nearestInteractable = gun;
    hand.OnInteract(started());
    ASSERT_EQ(hand.currentInteractable, gun);
    EXPECT_TRUE(collidesWithHolder(*gun->getComponent<Gun>(), "Player1")) << "taken by the input, it keeps colliding";

    // This press drops the gun, finds it still in reach and takes it again, so the hand ends as it
    // began.
    hand.OnInteract(started());
    EXPECT_EQ(hand.currentInteractable, gun);
    EXPECT_EQ(gun->transform().parent(), &w.anchor("Player1").transform());

    hand.OnInteract({"interact", 1, engine::InputPhase::Performed, {1, 0}});
    EXPECT_EQ(hand.currentInteractable, gun) << "only the start of the action acts";
}

TEST_F(InteractTest, ABotTakeSwitchesCollisionsOffAndItsDropOnAgain) {
    Interact& hand = w.hand("Bot");
    // Where the gun appears does not matter, because the hand's nearestInteractable is set
    // directly.
    Gun* gun = w.clone("gun_sniper", {0, 6})->getComponent<Gun>();
    hand.nearestInteractable = &gun->gameObject();
    hand.interactbot();
    ASSERT_EQ(hand.currentInteractable, &gun->gameObject());
    EXPECT_FALSE(collidesWithHolder(*gun, "Bot"));
    // Cleared so that nothing is in reach to be taken when the gun is dropped.
    hand.nearestInteractable.reset();
    hand.interactbot();
    EXPECT_EQ(hand.currentInteractable, nullptr);
    EXPECT_EQ(gun->transform().parent(), nullptr);
    EXPECT_FALSE(gun->getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(collidesWithHolder(*gun, "Bot"));
}

TEST_F(InteractTest, ATakenAndDroppedGunIsNeverTakenAgain) {
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    Interact& hand = w.hand("Player1");
    w.frames(2);  // switched off from the hand, the gun leaves its reach
    EXPECT_EQ(hand.nearestInteractable, nullptr);
    // Nothing is in reach any more, so this press drops the gun without taking it back.
    hand.OnInteract(started());
    ASSERT_EQ(hand.currentInteractable, nullptr);
    // Gives the loose gun time to meet the hand again. That touch costs it its collider, just as
    // for a gun that someone else holds.
    w.run(0.5);
    EXPECT_EQ(hand.currentInteractable, nullptr);
    EXPECT_EQ(shape(*gun), nullptr) << "the hand touching it again takes its shape off";
}

// A free gun the hand reached while still holding one is taken once the
// held gun is used up and gone, though its touch began long before.
TEST_F(InteractTest, AFreeGunInReachIsTakenOnceTheHeldGunIsGone) {
    for (const std::string fighter : {"Player1", "Bot"}) {
        SCOPED_TRACE(fighter);
        Gun* held = w.arm(fighter, "gun_pistol");
        ASSERT_NE(held, nullptr);
        Interact& hand = w.hand(fighter);
        engine::GameObject* spare = w.clone("gun_rifle", w.anchor(fighter).transform().position());
        spare->getComponent<engine::Rigidbody2D>()->setKinematic(true);  // stays in reach
        w.frames(2);
        ASSERT_EQ(hand.nearestInteractable, spare);
        EXPECT_EQ(hand.currentInteractable, &held->gameObject()) << "a full hand takes nothing";
        // The held gun is destroyed without being dropped, so the hand gets no input and no new
        // touch. It has to notice the loss itself and take the spare it already knows.
        w.runtime.destroy(&held->gameObject());
        w.frames(2);
        EXPECT_EQ(hand.currentInteractable, spare);
        EXPECT_TRUE(spare->getComponent<Gun>()->alreadyequipped);
    }
}

TEST_F(InteractTest, ADeadFighterFiresNothingAndTheAimInputDropsTheGun) {
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    gun->shootfrequency = 0.0f;
    Interact& hand = w.hand("Player1");
    w.health("Player1").health = 0.0f;
    // Both ways of firing are tried. The cool-down was cleared above and the gun is full, so only
    // the fighter's lack of health can stop the shot.
    hand.OnAttack({});
    hand.Shoot();
    EXPECT_EQ(bullets(), 0u);
    EXPECT_EQ(gun->bulletcounter, 30);

    // The aim input acts here in its Performed phase, unlike interact. It releases the gun but
    // leaves the collisions ignored, as the touch had set them.
    hand.OnAim({"aim", 1, engine::InputPhase::Performed, {1, 0}});
    EXPECT_EQ(hand.currentInteractable, nullptr);
    EXPECT_EQ(gun->transform().parent(), nullptr);
    EXPECT_FALSE(collidesWithHolder(*gun, "Player1")) << "collisions with the dead holder stay off";
}

TEST_F(InteractTest, HoldingTheFireKeyFiresAtTheGunsRate) {
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    gun->shootfrequency = 0.0f;
    const engine::Key l = engine::Key::named("L");
    w.input.setKey(l, true);
    w.run(1.0);
    w.input.setKey(l, false);
    w.frames(1);
    // With the first shot at once and 0.12 s between shots, about 9 fit into one second. Waits of
    // 0.07 s throughout would give 15, the upper bound.
    const int shots = 30 - gun->bulletcounter;
    EXPECT_GE(shots, 7);  // one shot per 0.12 s +- 0.05 s
    EXPECT_LE(shots, 15);
}

TEST_F(InteractTest, AnEmptyHandHangsLimpEveryFrame) {
    RagdollLimb* limb = w.find("Player1/Root/LowerArmR")->getComponent<RagdollLimb>();
    for (int frame = 0; frame < 3; ++frame) {
        // Switched on again before each frame, so the test shows that the hand switches it off
        // every time and not just once.
        limb->isMuscleActive = true;  // the creature switching every muscle on
        w.frames(1);
        EXPECT_FALSE(limb->isMuscleActive);
    }
}

// The on-screen fire button fires only when one human plays against the bot.
class OnScreenFireTest : public ::testing::TestWithParam<int> {};

TEST_P(OnScreenFireTest, FiresEveryFrameOnlyAgainstTheBot) {
    WeaponsWorld w;
    // Written before the scene opens so that the arena starts in this mode: 1 is a human against
    // the bot, 2 is two humans.
    StoredSettings::whatplayer.write(GetParam());
    ASSERT_TRUE(w.open("Game"));
    w.run(0.5);
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    gun->shootfrequency = 0.0f;
    // Two humans: the controller's own auto-fire would shoot too; only the button counts here.
    w.find("Player1")->getComponent<Flopkins::FlopkinController>()->enemyLayerMask = {};
    w.input.setVirtualButton(1, "fire", true);
    w.run(0.5);
    w.input.setVirtualButton(1, "fire", false);
    w.frames(1);
    const int shots = 30 - gun->bulletcounter;
    // Releasing the button must clear isdown; the further half second then shows that the firing
    // has stopped too.
    EXPECT_FALSE(w.hand("Player1").isdown);
    w.run(0.5);
    EXPECT_EQ(30 - gun->bulletcounter, shots) << "released, the button fires no more";
    if (GetParam() == 1) {
        // Even with the longest wait of 0.17 s, half a second holds three shots, at 0, 0.17 and
        // 0.34 s.
        EXPECT_GE(shots, 3);
    } else {
        EXPECT_EQ(shots, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, OnScreenFireTest, ::testing::Values(1, 2));

}  // namespace

// Two humans: a held gun fires by itself while the opponent's body is in the
// line of fire, and the shots land.
TEST(TwoPlayerAutoFire, AHeldGunShootsTheOpponentByItself) {
    WeaponsWorld w;
    StoredSettings::whatplayer.write(2);
    ASSERT_TRUE(w.open("Game"));
    w.run(0.5);
    Gun* gun = w.arm("Player1", "gun_rifle");
    ASSERT_NE(gun, nullptr);
    // No key, button or direct call fires the gun in this test, so rounds spent in these two
    // seconds come from the automatic fire.
    w.run(2.0);
    EXPECT_LT(gun->bulletcounter, 30) << "the line of fire reached the opponent's body";
    EXPECT_LT(w.health("Player2").health, 100.0f);
}
