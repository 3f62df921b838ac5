// The duel bot fires only while its gun points at player one: on rounds
// where its arm swings far off him (bounced in a lift, knocked down by its
// own recoil), the shipped binary's event stream shows most of its shots
// hit him, not the ground in front of him.
#include <ostream>
#include <string>

#include "tests/app/StickduelRun.h"

namespace app_test {
namespace {

// Hits per shot fired before player one falls; when the bot fired at sight
// wherever its gun pointed, these rounds landed fewer than a quarter.
constexpr double kLeastHitShare = 0.6;

struct ShotsCase {
    const char* arena;
    int level;
    int seed;
    friend void PrintTo(const ShotsCase& c, std::ostream* os) { *os << c.arena << " seed " << c.seed; }
};

class BotShots : public StickduelTest, public ::testing::WithParamInterface<ShotsCase> {};

TEST_P(BotShots, MostHitPlayerOne) {
    const ShotsCase& c = GetParam();
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --scene Game --set LevelSelect=0 --set Level=" + std::to_string(c.level) +
                         " --seed " + std::to_string(c.seed) + " --seconds 20 --events '" + events.string() + "' " +
                         dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    int shots = 0;
    int hits = 0;
    for (const auto& e : readEvents(events)) {
        const std::string type = e["type"];
        const std::string fighter = e.value("fighter", "");
        if (type == "arena") {
            ASSERT_EQ(e["name"], c.arena);
        }
        if (type == "death") break;
        if (type == "shot" && fighter == "Bot") ++shots;
        if (type == "damage" && fighter == "Player1") ++hits;
    }
    ASSERT_GT(shots, 0) << "the bot fired no shot";
    EXPECT_GE(double(hits) / shots, kLeastHitShare) << hits << " of " << shots << " shots hit";
}

INSTANTIATE_TEST_SUITE_P(SwingingArms, BotShots,
                         ::testing::Values(ShotsCase{"BasicValley", 3, 1}, ShotsCase{"BoxesHill", 6, 1}),
                         [](const ::testing::TestParamInfo<ShotsCase>& info) {
                             return std::string(info.param.arena);
                         });

}  // namespace
}  // namespace app_test
