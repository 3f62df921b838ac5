// The autopilot gets hold of a gun that already lay under its hand when the
// hand emptied: touch takes a gun only as it comes into reach, so a person
// standing over it presses interact.
#include <gtest/gtest.h>

#include "game/bots/Autopilot.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;

TEST(AutopilotPickup, TakesAGunThatLayInReachWhenTheHandEmptied) {
    BotWorld w;
    ASSERT_TRUE(w.projectLoaded);
    w.box("Floor", {0.0f, -1.0f}, {30.0f, 2.0f});
    engine::GameObject* fighter = w.fighter("Player1", {0.0f, 0.0f});
    ASSERT_NE(fighter, nullptr);
    fighter->getComponent<Flopkins::FlopkinController>()->startFight = true;
    Interact* hand = fighter->getComponentInChildren<Interact>();
    ASSERT_NE(hand, nullptr);
    w.run(1.0);

    // One gun in the hand, then a second one into its reach while it is full.
    engine::GameObject* held = w.clone("gun_rifle", hand->transform().position());
    ASSERT_TRUE(w.runUntil([&] { return hand->currentInteractable == held; }, 0.5));
    engine::GameObject* lying = w.clone("gun_pistol", hand->transform().position());
    ASSERT_NE(lying, nullptr);
    w.run(1.0);
    ASSERT_EQ(hand->currentInteractable, held);
    ASSERT_EQ(hand->nearestInteractable, lying) << "the second gun lies in reach";
    w.runtime.destroy(held);  // used up
    w.frames(1);
    ASSERT_EQ(hand->currentInteractable, nullptr);

    Autopilot pilot(1);
    const bool taken = w.runUntil(
        [&] {
            pilot.drive(*fighter, nullptr);
            return hand->currentInteractable == lying;
        },
        3.0);
    pilot.release();
    EXPECT_TRUE(taken) << "it stands over the gun and takes it";
}
