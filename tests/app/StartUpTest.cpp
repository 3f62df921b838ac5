// What a player meets at start: the consent screen until the policy is
// agreed to, a quiet terminal, the log going to its file in the data
// folder (and to the terminal with --verbose) while the event stream keeps
// every line, and in a window the first frame before the sound device.
#include <sstream>
#include <string>

#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"
#include "tests/support/XServer.h"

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

// Under a private X server, or SDL's offscreen window where none can run.
TEST_F(StartUp, AWindowShowsItsFirstFrameBeforeTheSoundDeviceOpens) {
    sdtest::XServer x;
    const bool xvfb = x.start().empty();
    sdtest::ScopedEnv display("DISPLAY", xvfb ? x.display() : "");
    sdtest::ScopedEnv driver("SDL_VIDEODRIVER", xvfb ? "x11" : "offscreen");
    // An output that cannot open: its line in the log tells when it was tried.
    sdtest::ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    // The window's system libraries (D-Bus, the GL driver, unloaded at exit)
    // keep blocks the sanitizer's leak check reports; the headless runs
    // check the game's own memory.
    sdtest::ScopedEnv leaks("ASAN_OPTIONS", "detect_leaks=0");
    const fs::path events = data / "events.jsonl";
    const fs::path shot = data / "first.png";
    const Result r = run("--scene Menu --frames 3 --screenshot '" + shot.string() + "' --at 1 --events '" +
                         events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(scenesOf(events), "Menu");
    const auto image = sdtest::readPng(shot);
    ASSERT_TRUE(image) << "the first frame was drawn for the window";
    EXPECT_EQ(image->width, 1280);
    long deviceFrame = -1;
    for (const auto& e : readEvents(events)) {
        if (e["type"] == "log" && e["text"].get<std::string>().starts_with("no audio device")) deviceFrame = e["frame"];
    }
    EXPECT_EQ(deviceFrame, 1) << "the device is tried right after the first frame, and only once";
}
