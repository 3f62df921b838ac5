// The bots as the shipped binary plays them: the simple enemies of the Bots
// scene reach player one, and the stored brain choice decides which brain
// plays the duel's bot, in the state dump and in the autoplay report.
#include <algorithm>
#include <fstream>
#include <string>

#include "tests/app/StickduelRun.h"

namespace app_test {
namespace {

class BotsRun : public StickduelTest {};

double axis(const nlohmann::json& dump, const std::string& path, int i) {
    return double(dumpedObject(dump, path)["position"][i]);
}

bool hasComponent(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    const nlohmann::json object = dumpedObject(dump, path);
    for (const auto& c : object["components"]) {
        if (c["type"] == type) return true;
    }
    return false;
}

// Each enemy starts right of the pillar at x = 2 or, for the chaser, 6
// units from player one; after 8 s each is beside player one, the flyer and
// the walker having gone round the pillar.
TEST_F(BotsRun, TheChaserTheFlyerAndTheWalkerReachPlayerOne) {
    const nlohmann::json dump = runAndDump("--scene Bots --seconds 8");
    ASSERT_FALSE(dump.is_null());
    const double player = axis(dump, "Player1/Root/Body", 0);
    for (const std::string path : {"Chaser/Root/Body", "Flyer", "Walker"}) {
        ASSERT_FALSE(dumpedObject(dump, path).is_null()) << path;
        EXPECT_LT(axis(dump, path, 0), 2.0) << path << " is still right of the pillar";
        EXPECT_NEAR(axis(dump, path, 0), player, 4.5) << path;
    }
    // The flyer heads left, toward player one: its face is not mirrored.
    EXPECT_EQ(dumpedObject(dump, "Flyer/GFX")["localScale"][0], 1.0);
}

// The settings toggle and --bot store the same key; the bot carries only
// the chosen brain.
TEST_F(BotsRun, TheStoredBrainChoiceDecidesWhichBrainPlaysTheBot) {
    struct Case {
        std::string args;
        std::string kept, gone;
    };
    const Case cases[] = {
        {"", "aiControl", "AI"},
        {"--bot AI", "AI", "aiControl"},
        {"--set BotBrain=1", "AI", "aiControl"},
        {"--bot aiControl", "aiControl", "AI"},
    };
    for (const Case& c : cases) {
        const nlohmann::json dump = runAndDump("--scene Game --frames 30 " + c.args);
        EXPECT_TRUE(hasComponent(dump, "Bot", c.kept)) << c.args;
        EXPECT_FALSE(hasComponent(dump, "Bot", c.gone)) << c.args;
    }
}

TEST_F(BotsRun, ABadBrainNameIsAnErrorLine) {
    const Result r = run("--headless --bot Smart " + dataArg());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--bot needs aiControl or AI, not 'Smart'"), std::string::npos) << r.out;
}

// The menu's toggle flips the stored choice, and its label shows it.
TEST_F(BotsRun, TheSettingsToggleSwitchesTheBrain) {
    const fs::path input = data / "input.jsonl";
    std::ofstream(input) << R"({"t": 0.3, "click": "MenuCanvas/MainPanel/SettingsButton"})" "\n"
                         << R"({"t": 0.6, "click": "MenuCanvas/SettingsPanel/BotBrainButton"})" "\n";
    const nlohmann::json dump = runAndDump("--scene Menu --frames 60 --input '" + input.string() + "'");
    EXPECT_EQ(storedRows("select value from prefs where key='BotBrain'"), "1\n");
    const nlohmann::json label = dumpedObject(dump, "MenuCanvas/SettingsPanel/BotBrainButton/Label");
    bool shown = false;
    for (const auto& c : label["components"]) shown |= c["type"] == "Text" && c["fields"]["text"] == "BOT: AI";
    EXPECT_TRUE(shown) << label.dump();
}

// The trigger zones tagged "Step" steer the other brain (steps that stand
// are tagged so too, and stay in sight); the first brain's
// probes must pass through them, or it hops under them and steps away from
// them as if they were walls.
TEST_F(BotsRun, TheFirstBrainsProbesPassThroughTheOtherBrainsHintZones) {
    std::ifstream in(fs::path(SD_SOURCE_DIR) / "content" / "project.json");
    const nlohmann::json layers = nlohmann::json::parse(in)["layers"];
    const nlohmann::json dump = runAndDump("--scene Game --frames 2 --bot AI");
    const nlohmann::json bot = dumpedObject(dump, "Bot");
    nlohmann::json ignored;
    for (const auto& c : bot["components"]) {
        if (c["type"] == "AI") ignored = c["fields"]["raycastLayerMask"];
    }
    ASSERT_TRUE(ignored.is_array());
    int hints = 0;
    for (const auto& o : dump["objects"]) {
        bool trigger = false;
        for (const auto& c : o["components"]) trigger |= c["fields"].value("isTrigger", false);
        if (o["tag"] != "Step" || !trigger) continue;
        const std::string layer = layers.value(std::to_string(int(o["layer"])), "");
        ++hints;
        EXPECT_TRUE(std::find(ignored.begin(), ignored.end(), layer) != ignored.end()) << o["path"] << " on " << layer;
    }
    EXPECT_GT(hints, 0);
}

TEST_F(BotsRun, AnAutoplayReportNamesTheBrainThatPlayedTheBot) {
    const Result r = run("--headless --autoplay --bot AI --rounds 1 --seed 5 " + dataArg());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("bot brain: AI\n"), std::string::npos) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
}

// The first brain's upward probe meets the arena and the opponent in a
// real duel (the valley's overhangs come by the fifth round): its ceiling
// reaction shows in the events.
TEST_F(BotsRun, TheFirstBrainsProbesMeetTheArenaInAnAutoplayDuel) {
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --autoplay --bot AI --rounds 5 --seed 11 --events '" + events.string() + "' " +
                         dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    int ceilings = 0;
    for (const nlohmann::json& e : readEvents(events)) ceilings += e.value("text", "") == "Colliding ABOVE";
    EXPECT_GT(ceilings, 0);
}

}  // namespace
}  // namespace app_test
