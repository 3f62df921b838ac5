#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {
using Runner = StickduelTest;
}  // namespace

TEST_F(Runner, BadArgumentsExitWithTwoAndOneLine) {
    const char* cases[] = {"--bogus", "--frames", "--frames -3", "--seconds abc", "--dt 0", "--frames 2 --seconds 1",
                           "--screenshot a.png", "--set novalue", "--scene NoSuchScene --headless --frames 1"};
    for (const char* c : cases) {
        Result r = run(std::string(c) + " " + dataArg());
        EXPECT_EQ(r.status, 2) << c << "\n" << r.out;
        EXPECT_NE(r.out.find("stickduel: "), std::string::npos) << c;
    }
}

TEST_F(Runner, HeadlessRunWritesEventsAndState) {
    fs::path events = data / "events.jsonl";
    fs::path state = data / "state.json";
    Result r = run("--headless --frames 3 --events '" + events.string() + "' --dump-state '" + state.string() + "' " +
                   dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(events);
    std::string line;
    bool sawScene = false;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("t") && j.contains("frame") && j.contains("type")) << line;
        if (j["type"] == "scene") sawScene = true;
    }
    EXPECT_TRUE(sawScene);
    std::ifstream s(state);
    auto dump = nlohmann::json::parse(s);
    EXPECT_EQ(dump["frame"], 3);
    ASSERT_FALSE(dump["objects"].empty());
    EXPECT_TRUE(dump["objects"][0].contains("path"));
}

TEST_F(Runner, AutoplayPlaysTheRoundsAskedForAndReportsThem) {
    for (const char* start : {"", "--scene Game"}) {
        Result r = run(std::string("--headless --autoplay --rounds 2 ") + start + " " + dataArg());
        EXPECT_EQ(r.status, 0) << start << "\n" << r.out;
        EXPECT_NE(r.out.find("match report: 2 rounds"), std::string::npos) << start << "\n" << r.out;
    }
}

TEST_F(Runner, SetStoresTypedSettingsBeforeStart) {
    Result r = run("--headless --frames 1 --set Level=3 --set Volume=0.5 --set Name=玩家 " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string rows = storedRows("select key, kind, value from prefs order by key");
    EXPECT_EQ(rows, "Level|int|3\nName|text|玩家\nVolume|float|0.5\n");
}

TEST_F(Runner, CheckContentPassesOnTheShippedContentAndFailsOnBrokenContent) {
    EXPECT_EQ(run("--check-content").status, 0);
    fs::path bad = data / "content";
    fs::create_directories(bad / "scenes");
    std::ofstream(bad / "project.json") << R"({"buildList": ["S"]})";
    std::ofstream(bad / "scenes" / "S.json") << R"({"objects": [{"name": "X", "components": [{"type": "Missing"}]}]})";
    Result r = run("--check-content --content '" + bad.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("S.json: X: Missing: unknown component"), std::string::npos) << r.out;
}
