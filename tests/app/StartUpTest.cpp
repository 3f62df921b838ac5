// What a player meets at start: the consent screen until the policy is
// agreed to, and a quiet terminal, the log going to its file in the data
// folder (and to the terminal with --verbose) while the event stream keeps
// every line.
#include <sstream>
#include <string>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using StartUp = StickduelTest;

// The scenes loaded in a run, in order.
std::string scenesOf(const fs::path& events) {
    std::string scenes;
    for (const auto& e : readEvents(events)) {
        if (e["type"] == "scene") scenes += (scenes.empty() ? "" : " ") + e["name"].get<std::string>();
    }
    return scenes;
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(StartUp, TheConsentShowsOnlyUntilThePolicyIsAgreed) {
    const fs::path events = data / "events.jsonl";
    const std::string firstStart = "--headless --frames 180 --events '" + events.string() + "' " + dataArg();
    ASSERT_EQ(run(firstStart).status, 0);
    EXPECT_EQ(scenesOf(events), "Splash Policy");

    // Not agreed yet: the consent comes back.
    ASSERT_EQ(run(firstStart).status, 0);
    EXPECT_EQ(scenesOf(events), "Splash Policy");

    const fs::path input = data / "agree.jsonl";
    std::ofstream(input) << "{\"t\": 2.5, \"click\": \"PolicyCanvas/Panel/Agree\"}\n";
    ASSERT_EQ(run(firstStart + " --input '" + input.string() + "'").status, 0);
    EXPECT_EQ(scenesOf(events), "Splash Policy Menu");

    ASSERT_EQ(run(firstStart).status, 0);
    EXPECT_EQ(scenesOf(events), "Splash Menu");
}

TEST_F(StartUp, TheLogGoesToItsFileAndToTheTerminalOnlyWhenVerbose) {
    const fs::path events = data / "events.jsonl";
    // The home screen's reward check writes plain log lines.
    const std::string args = "--headless --scene Home --frames 5 --events '" + events.string() + "' " + dataArg();
    const Result quiet = run(args);
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find("isNewDay"), std::string::npos) << quiet.out;
    EXPECT_NE(fileText(data / "stickduel.log").find("isNewDay"), std::string::npos);
    bool inEvents = false;
    for (const auto& e : readEvents(events)) inEvents |= e["type"] == "log" && e["text"] == "isNewDay";
    EXPECT_TRUE(inEvents);

    const Result verbose = run(args + " --verbose");
    ASSERT_EQ(verbose.status, 0);
    EXPECT_NE(verbose.out.find("isNewDay"), std::string::npos) << verbose.out;
}
