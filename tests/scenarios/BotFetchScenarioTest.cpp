// The duel bot on the real arenas of "Game": it reaches a gun wherever the
// spawner puts them, with the arena's jump triggers and wall assists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/weapons/Interact.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;

namespace {

constexpr int kSeeds = 10;
constexpr int kEnough = 9;
constexpr double kWithin = 15.0;

class BotFetch : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(BotFetch, HoldsAGunWithinFifteenSecondsInNineRunsOfTen) {
    int armed = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        BotWorld w;
        ASSERT_TRUE(w.openArena(GetParam(), uint64_t(seed)));
        w.frames(1);
        ASSERT_NE(w.arenaBot(), nullptr) << "the Bot of \"Game\" carries the brain";
        const Interact* hand = w.find("Bot")->getComponentInChildren<Interact>();
        armed += w.runUntil([&] { return bool(hand->currentInteractable); }, kWithin);
    }
    EXPECT_GE(armed, kEnough) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Arenas, BotFetch, ::testing::ValuesIn(std::vector<std::string>(kDuelArenas.begin(), kDuelArenas.end())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
