// The bot's weapon search: which weapon it goes for, and how it reacts
// when that weapon is taken.
#include <gtest/gtest.h>

#include <vector>

#include "game/weapons/Gun.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

// Every test starts with one bot at x 0 on flat ground and no weapon. The bot searches by itself
// while the world runs, so most tests place rifles, let time pass and look at the target it took.
class WeaponSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.projectLoaded);
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        brain = w.bot({0.0f, 0.0f});
        ASSERT_NE(brain, nullptr);
    }
    // A rifle lying at x on the ground; taken means someone already holds it.
    engine::GameObject* rifle(float x, bool taken = false) {
        engine::GameObject* gun = w.clone("gun_rifle", {x, 0.3f});
        // Only the flag is set. No fighter carries the gun, so it stays where it lies and the bot
        // has to go by the flag.
        gun->getComponent<Gun>()->alreadyequipped = taken;
        return gun;
    }

    BotWorld w;
    aiControl* brain = nullptr;
};

}  // namespace

TEST_F(WeaponSearch, GoesForTheOnlyFreeWeaponHoweverFarAndIgnoresTakenOnes) {
    engine::GameObject* far = rifle(9.0f);
    rifle(1.0f, true);
    w.run(0.15);
    EXPECT_EQ(brain->targetWeapon.get(), far);
    EXPECT_TRUE(brain->inWork);
    EXPECT_EQ(brain->targetGunScript.get(), far->getComponent<Gun>());
}

TEST_F(WeaponSearch, ClosestIsStrictlyNearestAndATieKeepsTheFirst) {
    struct Case {
        std::vector<float> xs;
        size_t expected;
    };
    // The expected value is an index into xs. In the last case -3 beats 5, then 3 is just as far
    // away and does not replace it, so index 1 stays.
    const Case cases[] = {
        {{6.0f, -2.0f, 4.0f}, 1},
        {{-3.0f, 3.0f}, 0},
        {{5.0f, -3.0f, 3.0f}, 1},
    };
    for (const Case& c : cases) {
        std::vector<engine::Ref<engine::GameObject>> weapons;
        // All at one height, so only the distance along x decides. Boxes of earlier cases remain
        // in the world, but the choice is made from the list passed in.
        for (float x : c.xs) weapons.emplace_back(w.box("Weapon", {x, 1.875f}, {0.5f, 0.2f}, "Default", true));
        EXPECT_EQ(brain->GetClosestWeapon(weapons), weapons[c.expected].get()) << "first at " << c.xs.front();
    }
}

TEST_F(WeaponSearch, KeepsATakenTargetUntilAnotherWeaponIsFree) {
    engine::GameObject* first = rifle(5.0f);
    w.run(0.15);
    ASSERT_EQ(brain->targetWeapon.get(), first);
    first->getComponent<Gun>()->alreadyequipped = true;
    w.run(1.0);
    EXPECT_EQ(brain->targetWeapon.get(), first) << "with no free weapon the old target stays";
    engine::GameObject* second = rifle(-6.0f);
    EXPECT_TRUE(w.runUntil([&] { return brain->targetWeapon.get() == second; }, 0.4))
        << "the checker and the finder notice a new free weapon within one round of both";
}

TEST_F(WeaponSearch, AVanishedTargetStartsANewSearch) {
    engine::GameObject* first = rifle(5.0f);
    w.run(0.15);
    ASSERT_EQ(brain->targetWeapon.get(), first);
    w.runtime.destroy(first);
    // Time passes with no weapon at all, so the search has to keep going until the second rifle
    // appears.
    w.run(0.3);
    engine::GameObject* second = rifle(-6.0f);
    EXPECT_TRUE(w.runUntil([&] { return brain->targetWeapon.get() == second; }, 0.4));
}

// The bot cannot brake by itself: a gun on or beside stakes is one it dies
// taking, so it goes for a farther one, or for none.
TEST_F(WeaponSearch, PassesOverAGunLyingInAHazardAndDropsATargetPushedIntoOne) {
    // The stakes reach from x 2.85 to 3.15. The gun at 3.6 lies 0.45 beyond their edge and still
    // counts as in the hazard.
    w.box("Stakes", {3.0f, 0.4f}, {0.3f, 0.8f}, "Hazard");
    engine::GameObject* far = rifle(-8.0f);
    engine::GameObject* near = rifle(3.6f);
    w.run(0.15);
    EXPECT_EQ(brain->targetWeapon.get(), far) << "the nearer gun lies beside the stakes";
    // Now both guns lie by the stakes, which leaves the bot none to choose.
    far->transform().setPosition({3.4f, 0.3f});
    w.run(0.5);
    EXPECT_EQ(brain->targetWeapon.get(), nullptr) << "no target rather than a gun at the stakes";
    EXPECT_EQ(brain->moveVector.x, 0.0f) << "it stops short of the stakes";
    near->transform().setPosition({-4.0f, 0.3f});
    EXPECT_TRUE(w.runUntil([&] { return brain->targetWeapon.get() == near; }, 0.3)) << "out of the hazard again";
}
