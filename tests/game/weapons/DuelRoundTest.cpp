// A whole two-player round as people play it: player one walks to a gun the
// spawner placed, takes it, and its held gun shoots player two dead by itself;
// the round is scored and the next-round control reloads the arena.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "game/common/StoredSettings.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// The free gun nearest to the fighter's body.
engine::GameObject* nearestGun(const WeaponsWorld& w, const std::string& fighter) {
    engine::GameObject* best = nullptr;
    float bestDistance = 1e9f;
    const engine::Vec2 from = w.body(fighter).transform().position();
    for (engine::GameObject* gun : w.tagged("Equipable")) {
        if (gun->transform().parent()) continue;  // held
        float d = engine::Vec2::distance(gun->transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = gun;
        }
    }
    return best;
}

// Walks player one until its hand holds a gun; false when it never does.
bool walkToAGunAndTakeIt(WeaponsWorld& w) {
    for (int tries = 0; tries < 600; ++tries) {
        if (w.hand("Player1").currentInteractable) return true;
        engine::GameObject* gun = nearestGun(w, "Player1");
        if (!gun) return false;
        const float dx = gun->transform().position().x - w.body("Player1").transform().position().x;
        // Stand still over the gun so the hand can reach it.
        const float move = std::fabs(dx) < 0.4f ? 0.0f : (dx > 0 ? 0.6f : -0.6f);
        w.input.setActionValue(1, "move", {move, 0.0f});
        w.frames(1);
    }
    return bool(w.hand("Player1").currentInteractable);
}

}  // namespace

TEST(DuelRound, TwoPlayersFromPickUpToTheNextRound) {
    WeaponsWorld w;
    StoredSettings::whatplayer.write(2);
    StoredSettings::Player1Score.write(0);
    StoredSettings::Player2Score.write(0);
    StoredSettings::GunSelect.write(1);
    ASSERT_TRUE(w.open("Game"));
    w.run(1.0);
    ASSERT_FALSE(w.tagged("Equipable").empty()) << "the spawner placed guns";
    ASSERT_TRUE(walkToAGunAndTakeIt(w));
    w.input.setActionValue(1, "move", {0.0f, 0.0f});

    auto* flow = w.find("GameManagement")->getComponent<twoPlayerGameManagement>();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(w.runUntil([&] { return w.health("Player2").health <= 0.0f; }, 30.0))
        << "player two still has " << w.health("Player2").health;
    w.run(0.5);
    EXPECT_TRUE(flow->p2deadPanel && flow->p2deadPanel->activeSelf());
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1);
    EXPECT_EQ(StoredSettings::Player2Score.read(), 0);

    engine::Ref<twoPlayerGameManagement> before = flow;
    flow->nextRound();
    ASSERT_TRUE(w.runUntil([&] { return !before; }, 5.0)) << "the arena reloads";
    w.run(0.2);
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1) << "the score survives the reload";
    EXPECT_GT(w.health("Player2").health, 0.0f);
}
