// The duel screen as a player meets it: the score labels announce what the
// panels announce, a round's panel owns the screen while it shows, and the
// on-screen controls show only while the player plays by touch.
#include <string>
#include <vector>

#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"

using namespace app_test;

namespace {

using DuelScreen = StickduelTest;

// With seed 1 on the first arena group the bot kills the idle player one
// well before this.
constexpr double kPauseTriedAt = 20.0;

bool activeAt(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json o = dumpedObject(dump, path);
    return !o.is_null() && o["activeInHierarchy"].get<bool>();
}

std::string textAt(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json o = dumpedObject(dump, path);
    if (o.is_null()) return "(missing)";
    for (const auto& c : o["components"]) {
        if (c["type"] == "Text") return c["fields"]["text"];
    }
    return "(no text)";
}

struct RoundEnd {
    int botScoreBefore;
    std::string botLabel;
    std::string panel;
};

}  // namespace

TEST_F(DuelScreen, ThePanelOwnsTheScreenAndTheLabelsShowItsScore) {
    const std::vector<RoundEnd> cases = {
        {3, " 4", "PanelsCanvas/P1DeadPanel"},
        {4, " 5", "PanelsCanvas/Winner2Panel"},
    };
    for (const RoundEnd& c : cases) {
        SCOPED_TRACE(c.panel);
        const fs::path input = data / "pause.jsonl";
        std::ofstream(input) << "{\"t\": " << kPauseTriedAt << ", \"key\": \"Escape\", \"value\": 1}\n"
                             << "{\"t\": " << kPauseTriedAt + 0.1 << ", \"key\": \"Escape\", \"value\": 0}\n";
        const fs::path events = data / "events.jsonl";
        const nlohmann::json dump = runAndDump(
            "--scene Game --seed 1 --set LevelSelect=1 --set Player1Score=0 --set Player2Score=" +
            std::to_string(c.botScoreBefore) + " --seconds " + std::to_string(kPauseTriedAt + 1) + " --input '" +
            input.string() + "' --events '" + events.string() + "'");
        double roundAt = -1;
        for (const auto& e : readEvents(events)) {
            if (e["type"] == "round") roundAt = e["t"];
        }
        ASSERT_GE(roundAt, 0.0) << "the bot did not win the round";
        ASSERT_LT(roundAt, kPauseTriedAt);

        EXPECT_TRUE(activeAt(dump, c.panel));
        EXPECT_EQ(textAt(dump, "MainCanvas/Player1ScoreText"), " 0");
        EXPECT_EQ(textAt(dump, "MainCanvas/Player2ScoreText"), c.botLabel);
        EXPECT_FALSE(activeAt(dump, "PanelsCanvas/PausePanel")) << "pause opened over the panel";
        for (const char* hidden : {"MainCanvas/PauseButton", "MainCanvas/Player1AmmoText", "MainCanvas/Player2AmmoText",
                                   "Player1Controls"})
            EXPECT_FALSE(activeAt(dump, hidden)) << hidden;
    }
}

TEST_F(DuelScreen, OnScreenControlsShowAfterATouchAndGoAfterKeyPlay) {
    // Two players, so nobody dies and no panel takes the screen. Player
    // one's move stick centre on the 1280x720 frame: (200, 180) canvas
    // units from the bottom-left corner at 2/3 of a pixel each.
    constexpr int kStickX = 133, kStickY = 720 - 120;
    struct Case {
        const char* name;
        std::string input;
        bool stickShows;
    };
    const std::vector<Case> cases = {
        {"no touch", "", false},
        {"a touch", "{\"t\": 0.2, \"touch\": [640, 300], \"phase\": \"down\"}\n"
                    "{\"t\": 0.3, \"touch\": [640, 300], \"phase\": \"up\"}\n",
         true},
        {"a touch, then key play", "{\"t\": 0.2, \"touch\": [640, 300], \"phase\": \"down\"}\n"
                                   "{\"t\": 0.3, \"touch\": [640, 300], \"phase\": \"up\"}\n"
                                   "{\"t\": 1.0, \"key\": \"L\", \"value\": 1}\n"
                                   "{\"t\": 1.1, \"key\": \"L\", \"value\": 0}\n"
                                   "{\"t\": 9.5, \"key\": \"L\", \"value\": 1}\n"
                                   "{\"t\": 9.6, \"key\": \"L\", \"value\": 0}\n",
         false},
    };
    // The arena behind the stick, as the player sees it without controls.
    std::optional<engine::Color> bare;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path input = data / "input.jsonl";
        std::ofstream(input) << c.input;
        const fs::path shot = data / "duel.png";
        Result r = run("--headless --scene Game --seed 1 --set LevelSelect=1 --set whatplayer=2 --frames 605 --screenshot '" +
                       shot.string() + "' --at 600 --input '" + input.string() + "' " + dataArg());
        ASSERT_EQ(r.status, 0) << r.out;
        const std::optional<sdtest::PngImage> img = sdtest::readPng(shot);
        ASSERT_TRUE(img);
        const engine::Color stick = img->at(kStickX, kStickY);
        if (!bare) bare = stick;
        const float change = std::abs(stick.r - bare->r) + std::abs(stick.g - bare->g) + std::abs(stick.b - bare->b);
        EXPECT_EQ(change > 0.1f, c.stickShows) << "colour change " << change;
    }
}

TEST_F(DuelScreen, TheRewardPanelsStayOnTheHomeScreen) {
    const fs::path input = data / "journey.jsonl";
    std::ofstream(input) << "{\"t\": 0.5, \"click\": \"HomeCanvas/BackButton\"}\n"
                         << "{\"t\": 1.0, \"click\": \"MenuCanvas/MainPanel/OnePlayerButton\"}\n";
    const fs::path home = data / "home.png", duel = data / "duel.png";
    ASSERT_EQ(run("--headless --scene Home --frames 12 --screenshot '" + home.string() + "' --at 10 " + dataArg()).status, 0);
    Result r = run("--headless --scene Home --frames 200 --screenshot '" + duel.string() + "' --at 195 --input '" +
                   input.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const auto homeShot = sdtest::readPng(home), duelShot = sdtest::readPng(duel);
    ASSERT_TRUE(homeShot && duelShot);
    // Inside the sign-in panel and inside the wheel's panel: dark on the
    // home screen, the duel's light sky once the player has left it.
    for (const auto& [x, y] : {std::pair{290, 430}, std::pair{1180, 450}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const auto brightness = [](engine::Color c) { return (c.r + c.g + c.b) / 3.0f; };
        EXPECT_LT(brightness(homeShot->at(x, y)), 0.2f);
        EXPECT_GT(brightness(duelShot->at(x, y)), 0.5f);
    }
}
