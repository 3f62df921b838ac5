// The duel bot against a player who never touches the controls, on every
// arena of the cycle: the shipped binary's event stream shows the bot take
// a gun and kill player one within a set time.
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/StickduelRun.h"
#include "tests/support/DuelArenas.h"

namespace app_test {
namespace {

// Game seconds; the latest kill of the rounds below comes at 8.7 s
// (BasicValley and BoxesHill seed 3).
constexpr double kKillWithin = 20.0;
constexpr int kArenaSeeds[] = {1, 2, 3};
// Further seeds of arenas where the bot once lost on them: on BasicPlatforms
// it hovered in the lift at the left ledge's end, over player one and out
// of his sight, for the whole round.
const std::map<std::string, std::vector<int>> kMoreSeeds = {{"BasicPlatforms", {5, 7, 9}}};

std::vector<int> seedsOf(const std::string& arena) {
    std::vector<int> seeds(std::begin(kArenaSeeds), std::end(kArenaSeeds));
    const auto more = kMoreSeeds.find(arena);
    if (more != kMoreSeeds.end()) seeds.insert(seeds.end(), more->second.begin(), more->second.end());
    return seeds;
}

struct BotRound {
    std::string arena;
    std::optional<double> firstPickup;
    int shots = 0;
    std::string firstDead;
    double deathAt = 0.0;
};

BotRound readRound(const std::vector<nlohmann::json>& events) {
    BotRound round;
    for (const auto& e : events) {
        const std::string type = e["type"];
        if (type == "arena") round.arena = e["name"];
        const bool bot = e.value("fighter", "") == "Bot";
        if (type == "pickup" && bot && !round.firstPickup) round.firstPickup = e["t"].get<double>();
        if (type == "shot" && bot) ++round.shots;
        if (type == "death" && round.firstDead.empty()) {
            round.firstDead = e["fighter"];
            round.deathAt = e["t"];
        }
    }
    return round;
}

class BotAgainstIdlePlayer : public StickduelTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotAgainstIdlePlayer, TakesAGunAndKillsInTime) {
    const int level = GetParam() + 1;
    const std::string arena = game_test::kDuelArenas[size_t(GetParam())];
    for (int seed : seedsOf(arena)) {
        SCOPED_TRACE(arena + ", seed " + std::to_string(seed));
        const fs::path events = data / ("events" + std::to_string(seed) + ".jsonl");
        const Result r = run("--headless --scene Game --set LevelSelect=0 --set Level=" + std::to_string(level) +
                             " --seed " + std::to_string(seed) + " --seconds " + std::to_string(kKillWithin) +
                             " --events '" + events.string() + "' " + dataArg());
        ASSERT_EQ(r.status, 0) << r.out;
        const BotRound round = readRound(readEvents(events));
        ASSERT_EQ(round.arena, arena);
        ASSERT_TRUE(round.firstPickup.has_value()) << "the bot took no gun";
        EXPECT_EQ(round.firstDead, "Player1")
            << "took a gun at " << *round.firstPickup << " s and fired " << round.shots << " shots";
        if (round.firstDead == "Player1") {
            EXPECT_GT(round.deathAt, *round.firstPickup) << "player one died before the bot was armed";
        }
    }
}

// The round of the level selection that starts on BasicPlatforms with seed
// 2: player one stands under the left ledge's right end, the bot's follow
// point lies just past that end, and each time the bot stepped off the end
// it kicked itself back up off the ledge's side onto it, where the ledge
// hid him, until 16.5 s.
class BotOverTheLedgeEnd : public StickduelTest {};

TEST_F(BotOverTheLedgeEnd, GetsDownAndKillsWithinTenSeconds) {
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --scene Game --set LevelSelect=1 --seed 2 --seconds 10 --events '" +
                         events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const BotRound round = readRound(readEvents(events));
    ASSERT_EQ(round.arena, "BasicPlatforms");
    EXPECT_EQ(round.firstDead, "Player1") << "fired " << round.shots << " shots";
}

INSTANTIATE_TEST_SUITE_P(EveryArena, BotAgainstIdlePlayer,
                         ::testing::Range(0, int(game_test::kDuelArenas.size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(game_test::kDuelArenas[size_t(info.param)]);
                         });

}  // namespace
}  // namespace app_test
