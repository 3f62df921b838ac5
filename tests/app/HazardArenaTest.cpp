// The Medieval group's hazard arenas through the binary: autoplay rounds end
// as a duel's do, with the hazards taking only a few of them.
#include <set>
#include <string>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using HazardArena = StickduelTest;

constexpr int kSeedCount = 3;
constexpr int kRounds = 10;
const std::set<std::string> kMedieval = {"MedievalTowers", "MedievalGate", "MedievalYard"};

TEST_F(HazardArena, AutoplayRoundsAreWonByGunsNotLostToHazards) {
    int rounds = 0;
    int hazardDeaths = 0;
    for (int seed = 1; seed <= kSeedCount; ++seed) {
        // Each seed gets its own data folder, passed as --data-dir in place of dataArg(), so
        // nothing one run stores carries over into the next.
        const fs::path runData = data / std::to_string(seed);
        fs::create_directories(runData);
        const fs::path events = runData / "events.jsonl";
        Result r = run("--headless --autoplay --scene Game --set LevelSelect=4 --rounds " + std::to_string(kRounds) +
                       " --seconds 1200 --seed " + std::to_string(seed) + " --events '" + events.string() +
                       "' --data-dir '" + runData.string() + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        for (const auto& e : readEvents(events)) {
            if (e["type"] == "arena") {
                EXPECT_TRUE(kMedieval.contains(e["name"].get<std::string>())) << e["name"];
            }
            rounds += e["type"] == "round";
            // Counts a death of either fighter by any cause but "gun"; "cause" is read only on
            // death events.
            hazardDeaths += e["type"] == "death" && e["cause"] != "gun";
        }
    }
    // Three seeds of ten rounds must give 30 round events in total.
    EXPECT_EQ(rounds, kSeedCount * kRounds) << "every round ends with a winner";
    // Multiplying avoids integer division: with 30 rounds, 7 hazard deaths pass (28 < 30) and 8
    // fail (32).
    EXPECT_LT(hazardDeaths * 4, rounds) << "a hazard takes fewer than one round in four";
}

}  // namespace
