// Whole one-player matches played by the autopilot against the bot, as
// `stickduel --headless --autoplay` plays them.
#include <gtest/gtest.h>

#include <memory>

#include "game/bots/Autoplay.h"
#include "game/common/DuelScenes.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;

namespace {

constexpr double kMatchLimit = 15.0 * 60.0;

struct AutoplayRun {
    std::unique_ptr<BotWorld> world = std::make_unique<BotWorld>();
    std::unique_ptr<Autoplay> autoplay;
};

// Plays from the scene until the autoplay is done or the game time is up.
AutoplayRun play(const std::string& scene, int levelSelect, uint64_t seed, int rounds, double limit) {
    AutoplayRun run;
    StoredSettings::LevelSelect.write(levelSelect);
    if (!run.world->open(scene, seed)) return run;
    run.autoplay = Autoplay::install(run.world->runtime, rounds);
    run.world->runUntil([&] { return run.autoplay->finished(); }, limit);
    return run;
}

// The run ended with a match won five rounds to fewer (a match given up
// after a stalled round before it is allowed: the run then starts anew).
bool endsWithAFiveRoundWinner(const MatchReport& report) {
    if (report.matches().empty()) return false;
    const auto& m = report.matches().back();
    return m.winner >= 0 && m.rounds[size_t(m.winner)] == 5 && m.rounds[size_t(1 - m.winner)] < 5;
}

}  // namespace

// "LevelSelect" 0 plays the sequential arena cycle, 1 the basic group.
TEST(Autoplay, EveryMatchReachesAWinnerWithinFifteenMinutes) {
    for (int levelSelect : {0, 1}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            AutoplayRun run = play(DuelScenes::Game, levelSelect, seed, 0, kMatchLimit);
            ASSERT_TRUE(run.autoplay) << "Game opens";
            EXPECT_TRUE(run.autoplay->finished() && endsWithAFiveRoundWinner(run.autoplay->results()))
                << "LevelSelect " << levelSelect << " seed " << seed << "\n" << run.autoplay->report();
        }
    }
}

TEST(Autoplay, StartsFromTheMenuAndStopsAfterTheRoundsAskedFor) {
    AutoplayRun run = play(DuelScenes::Menu, 1, 5, 2, kMatchLimit);
    ASSERT_TRUE(run.autoplay);
    EXPECT_TRUE(run.autoplay->finished());
    EXPECT_EQ(run.autoplay->results().rounds().size(), 2u) << run.autoplay->report();
    EXPECT_EQ(run.world->runtime.sceneName(), DuelScenes::Game);
}

// A long scenario (some seconds optimised, minutes with sanitizers, which
// skip it): over a hundred rounds neither side wins more than 85%.
TEST(LongAutoplay, AHundredRoundsAreAContest) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow with sanitizers";
#endif
    constexpr int kRounds = 100;
    for (int levelSelect : {0, 1}) {
        AutoplayRun run = play(DuelScenes::Game, levelSelect, 11, kRounds, kRounds * kMatchLimit);
        ASSERT_TRUE(run.autoplay);
        const MatchReport& report = run.autoplay->results();
        const int played = int(report.rounds().size());
        EXPECT_GE(played, kRounds * 9 / 10) << report.text();
        for (int side = 0; side < 2; ++side)
            EXPECT_LE(report.roundsWon(side), played * 85 / 100) << report.side(side) << "\n" << report.text();
    }
}
