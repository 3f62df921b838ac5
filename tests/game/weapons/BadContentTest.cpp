/*
 * Puts a gun, a hand, a spawner and an arm solver on bare objects, drives them for two seconds and
 * checks that the gun, hand and spawner log what they lack while the game keeps running. A log
 * sink collects the error texts for the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/RagdollLimbIK.h"
#include "game/weapons/weaponSpawner.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// Parts left out in content are reported once and never crash the game.
TEST(BadContentTest, ComponentsMissingTheirPartsReportThemAndKeepRunning) {
    WeaponsWorld w;
    std::vector<std::string> errors;
    engine::Log::setSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    // The bare spawner below has no weapons, so there is nothing for this choice to name.
    StoredSettings::GunSelect.write(2);

    Gun* gun = w.runtime.createObject("BareGun")->addComponent<Gun>();
    gun->bulletcounter = 3;
    gun->isshotgun = true;
    w.runtime.createObject("Hand")->addComponent<Interact>();
    w.runtime.createObject("Spawner")->addComponent<weaponSpawner>();
    RagdollLimbIK* ik = w.runtime.createObject("Aim")->addComponent<RagdollLimbIK>();
    ik->chainLength = -4;
    w.frames(1);
    gun->interactbot();
    gun->interact();
    ik->isActive = true;
    w.run(2.0);
    // The sink writes into the local error list by reference, so it has to be taken off before
    // that list goes out of scope.
    engine::Log::setSink({});

    EXPECT_EQ(gun->bulletcounter, 1) << "two shells used, nothing spawned";
    auto mentions = [&](const std::string& what) {
        for (const std::string& e : errors) {
            if (e.find(what) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(mentions("has no bulletTemplate"));
    EXPECT_TRUE(mentions("fewer than three shotGunSpawnPoses"));
    EXPECT_TRUE(mentions("has no hand anchor"));
    EXPECT_TRUE(mentions("GunSelect 2 names no weapon"));
}

}  // namespace
