/*
 * Runs the game binary with different command lines and judges it from outside, by exit status,
 * printed output, event lines, state dump and stored settings. Each test composes its arguments,
 * usually ending in dataArg() so the run uses the fixture's data directory, and checks the status
 * before relying on files or text the run left behind. The test of parallel jobs also reduces
 * printed reports to comparable rows through roundRows.
 */
#include "tests/app/StickduelRun.h"

#include <sstream>

using namespace app_test;

namespace {
using Runner = StickduelTest;
}  // namespace

TEST_F(Runner, BadArgumentsExitWithTwoAndOneLine) {
    // Some entries are malformed on their own, such as a negative frame count; others use options
    // that are refused only in combination, such as --frames with --seconds, or --jobs without
    // --autoplay.
    const char* cases[] = {"--bogus", "--frames", "--frames -3", "--seconds abc", "--dt 0", "--frames 2 --seconds 1",
                           "--screenshot a.png", "--set novalue", "--scene NoSuchScene --headless --frames 1",
                           "--headless --jobs 2", "--headless --autoplay --jobs 0",
                           "--headless --autoplay --jobs 2 --events -"};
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
    // Must stop the test when the list is empty, because the next line indexes its first element.
    ASSERT_FALSE(dump["objects"].empty());
    EXPECT_TRUE(dump["objects"][0].contains("path"));
}

TEST_F(Runner, AutoplayPlaysTheRoundsAskedForAndReportsThem) {
    // The empty entry leaves the starting scene to the program; both starts must report the same
    // number of rounds.
    for (const char* start : {"", "--scene Game"}) {
        Result r = run(std::string("--headless --autoplay --rounds 2 ") + start + " " + dataArg());
        EXPECT_EQ(r.status, 0) << start << "\n" << r.out;
        EXPECT_NE(r.out.find("match report: 2 rounds"), std::string::npos) << start << "\n" << r.out;
    }
}

// The round rows of a printed match report, without their numbers.
std::vector<std::string> roundRows(const std::string& report) {
    std::vector<std::string> rows;
    std::istringstream in(report);
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        // The header opens the table, and the first line that is not a row closes it, so digits
        // elsewhere in the report are not taken for rounds.
        if (line.rfind("round ", 0) == 0) inTable = true;
        else if (inTable && line.size() > 7 && line[4] >= '0' && line[4] <= '9') rows.push_back(line.substr(5));
        else inTable = false;
    }
    return rows;
}

TEST_F(Runner, JobsPlayOneSeedEachAndMergeTheirReports) {
    const fs::path events = data / "events.jsonl";
    Result jobs = run("--headless --autoplay --rounds 1 --jobs 2 --seed 7 --events '" + events.string() + "' " +
                      dataArg());
    ASSERT_EQ(jobs.status, 0) << jobs.out;
    EXPECT_NE(jobs.out.find("2 runs, seeds 7 to 8"), std::string::npos) << jobs.out;
    EXPECT_NE(jobs.out.find("match report: 2 rounds"), std::string::npos) << jobs.out;
    std::vector<std::string> alone;
    for (int seed : {7, 8}) {
        // Each job writes its own event file, suffixed with its index: seed 7 gives ".0" and seed
        // 8 gives ".1".
        EXPECT_FALSE(readEvents(events.string() + "." + std::to_string(seed - 7)).empty()) << seed;
        // A separate data directory per seed keeps settings stored by one run from reaching the
        // next.
        const fs::path own = data / ("alone-" + std::to_string(seed));
        Result r = run("--headless --autoplay --rounds 1 --seed " + std::to_string(seed) + " --data-dir '" +
                       own.string() + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        for (const std::string& row : roundRows(r.out)) alone.push_back(row);
    }
    // Vector equality also checks order: seed 7's rows must precede seed 8's.
    EXPECT_EQ(roundRows(jobs.out), alone) << "the same rounds as each seed played on its own\n" << jobs.out;
}

TEST_F(Runner, SetStoresTypedSettingsBeforeStart) {
    Result r = run("--headless --frames 1 --set Level=3 --set Volume=0.5 --set Name=玩家 " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string rows = storedRows("select key, kind, value from prefs order by key");
    // The kind follows the value's form: 3 is stored as int, 0.5 as float, other text as text.
    EXPECT_EQ(rows, "Level|int|3\nName|text|玩家\nVolume|float|0.5\n");
}

TEST_F(Runner, CheckContentPassesOnTheShippedContentAndFailsOnBrokenContent) {
    EXPECT_EQ(run("--check-content").status, 0);
    fs::path bad = data / "content";
    fs::create_directories(bad / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // run reads it.
    std::ofstream(bad / "project.json") << R"({"buildList": ["S"]})";
    std::ofstream(bad / "scenes" / "S.json") << R"({"objects": [{"name": "X", "components": [{"type": "Missing"}]}]})";
    Result r = run("--check-content --content '" + bad.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("S.json: X: Missing: unknown component"), std::string::npos) << r.out;
}
