// The duel's arenas as the shipped binary plays, checks and pictures them.
#include <algorithm>
#include <set>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using Arenas = StickduelTest;

// The arenas of the cycle, in order, as the arena scene lists them.
std::vector<std::string> cycleArenas() {
    std::ifstream in((fs::path(SD_SOURCE_DIR) / "content") / "scenes" / "Game.json");
    const auto scene = nlohmann::json::parse(in);
    for (const auto& o : scene["objects"]) {
        if (o.value("name", "") != "GameManagement") continue;
        for (const auto& c : o["components"]) {
            if (c["type"] == "twoPlayerGameManagement") return c["levels"].get<std::vector<std::string>>();
        }
    }
    return {};
}

struct PlayedRound {
    std::string arena;
    int level = 0;
    bool decided = false;
};

// Rounds in event order; a round whose arena gives way to the next before
// anyone won was given up.
std::vector<PlayedRound> playedRounds(const std::vector<nlohmann::json>& events) {
    std::vector<PlayedRound> rounds;
    for (const auto& e : events) {
        if (e["type"] == "arena") rounds.push_back({e["name"], e["level"], false});
        else if (e["type"] == "round" && !rounds.empty()) rounds.back().decided = true;
    }
    return rounds;
}

}  // namespace

// From the menu, the cycle plays every arena in turn; over a few seeds
// every round on every arena ends with a winner, and each round's level is
// the arena's place in the cycle.
TEST_F(Arenas, AutoplayFinishesEveryRoundOnEveryArenaOfTheCycle) {
    const std::vector<std::string> cycle = cycleArenas();
    ASSERT_GE(cycle.size(), 23u);
    for (int seed : {1, 2, 3}) {
        const fs::path events = data / ("events" + std::to_string(seed) + ".jsonl");
        const Result r = run("--headless --autoplay --set LevelSelect=0 --rounds " + std::to_string(cycle.size()) +
                             " --seed " + std::to_string(seed) + " --events '" + events.string() + "' " + dataArg());
        ASSERT_EQ(r.status, 0) << r.out;
        const auto rounds = playedRounds(readEvents(events));
        ASSERT_EQ(rounds.size(), cycle.size()) << "seed " << seed << "\n" << r.out;
        for (size_t i = 0; i < rounds.size(); ++i) {
            EXPECT_EQ(rounds[i].arena, cycle[i]) << "seed " << seed;
            EXPECT_EQ(rounds[i].level, int(i) + 1) << rounds[i].arena;
            EXPECT_TRUE(rounds[i].decided) << "seed " << seed << ": a round on " << rounds[i].arena << " was given up";
        }
    }
}

// A chosen group plays only its own arenas, with their cycle numbers.
TEST_F(Arenas, AGroupPlaysOnlyItsOwnArenas) {
    const std::vector<std::string> cycle = cycleArenas();
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --autoplay --set LevelSelect=6 --rounds 6 --seed 4 --events '" + events.string() +
                         "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const auto rounds = playedRounds(readEvents(events));
    ASSERT_EQ(rounds.size(), 6u) << r.out;
    for (const auto& round : rounds) {
        EXPECT_EQ(round.arena.rfind("Ice", 0), 0u) << round.arena;
        ASSERT_GE(round.level, 1);
        EXPECT_EQ(cycle[size_t(round.level - 1)], round.arena);
        EXPECT_TRUE(round.decided) << round.arena;
    }
}

// One PNG with a cell per arena of the cycle, six to a row (the header's
// size says how many cells); without an arena scene there is nothing to
// picture and the run says so.
TEST_F(Arenas, TheSheetHasACellForEveryArenaOfTheCycle) {
    const fs::path sheet = data / "sheet.png";
    const Result r = run("--headless --arena-sheet '" + sheet.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(sheet, std::ios::binary);
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    ASSERT_TRUE(in && head[1] == 'P' && head[2] == 'N' && head[3] == 'G' && head[12] == 'I' && head[15] == 'R');
    const auto big = [&](int at) { return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]); };
    const int rows = (int(cycleArenas().size()) + 5) / 6;
    EXPECT_EQ(big(16), 6 * (384 + 8) + 8);
    EXPECT_EQ(big(20), rows * (216 + 34 + 8) + 8);

    fs::create_directories(data / "empty" / "scenes");
    std::ofstream(data / "empty" / "project.json") << R"({"buildList": []})";
    const Result none = run("--headless --arena-sheet '" + sheet.string() + "' --content '" + (data / "empty").string() + "'");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.out.find("stickduel: cannot build the arena scene"), std::string::npos) << none.out;
}

// Every arena a list names must have what a round needs.
TEST_F(Arenas, TheContentCheckFindsAnArenaWithoutSpawnPoints) {
    const fs::path copy = data / "content";
    fs::copy(fs::path(SD_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    const fs::path flat = copy / "templates" / "arena_basic_flat.json";
    nlohmann::json arena = nlohmann::json::parse(std::ifstream(flat));
    auto& children = arena["children"];
    const auto spawns = std::find_if(children.begin(), children.end(),
                                     [](const nlohmann::json& c) { return c.value("name", "") == "PlayerSpawns"; });
    ASSERT_NE(spawns, children.end());
    children.erase(spawns);
    std::ofstream(flat) << arena.dump(2);
    const Result r = run("--check-content --content '" + copy.string() + "'");
    EXPECT_EQ(r.status, 2);
    // The scene binds the fighters on the arena's spawn points, so the
    // binding is what misses them first.
    EXPECT_NE(r.out.find("BasicFlat: overrides: no object 'PlayerSpawns'"), std::string::npos) << r.out;
}

// Ice floors take the project's "Ice" material in place of their own
// friction; a material the project does not name fails the check.
TEST_F(Arenas, IceFloorsTakeTheProjectsIceMaterial) {
    const nlohmann::json dump = runAndDump("--scene Game --frames 2 --set LevelSelect=6");
    const auto colliderOf = [&](const std::string& path) {
        const nlohmann::json o = dumpedObject(dump, path);
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            if (c["type"] == "BoxCollider2D") return c["fields"];
        }
        return nlohmann::json();
    };
    // The group's arena in play (a shape takes its material when it wakes).
    std::string played;
    for (const char* arena : {"IceLake", "IceSteps", "IceValley"}) {
        if (dumpedObject(dump, arena).value("activeSelf", false)) played = arena;
    }
    ASSERT_FALSE(played.empty());
    const std::string ground = played == "IceValley" ? "/GroundL" : "/Ground";
    const nlohmann::json floor = colliderOf(played + ground);
    EXPECT_EQ(floor.value("material", ""), "Ice") << played;
    EXPECT_NEAR(floor.value("friction", 1.0), 0.03, 1e-6) << played;
    EXPECT_NEAR(colliderOf("BasicFlat/Ground").value("friction", 0.0), 0.4, 1e-6);

    const fs::path copy = data / "content";
    fs::copy(fs::path(SD_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    const fs::path project = copy / "project.json";
    std::ifstream in(project);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string ice = "\"physicsMaterials\": {\"Ice\":";
    ASSERT_NE(text.find(ice), std::string::npos);
    text.replace(text.find(ice), ice.size(), "\"physicsMaterials\": {\"Slush\":");
    std::ofstream(project) << text;
    const Result r = run("--check-content --content '" + copy.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("unknown physics material 'Ice'"), std::string::npos) << r.out;
}
