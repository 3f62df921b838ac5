// The campaign through the shipped binary: the autopilot finishes every
// level, the event stream tells its story, and the start scene's buttons
// and the level chain keep "lastscene" as a player's progress.
#include <string>

#include "StickduelRun.h"

namespace app_test {
namespace {

class CampaignRun : public StickduelTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<nlohmann::json> autoplay(const std::string& scene, const std::string& extra = "") {
        const fs::path events = data / "events.jsonl";
        Result r = run("--headless --scene " + scene + " --autoplay --events '" + events.string() + "' " + extra + " " +
                       dataArg());
        EXPECT_EQ(r.status, 0) << r.out;
        output = r.out;
        return readEvents(events);
    }
    static int count(const std::vector<nlohmann::json>& events, const std::string& type) {
        int n = 0;
        for (const auto& e : events) n += e["type"] == type;
        return n;
    }
    std::string output;
};

TEST_P(CampaignRun, TheAutopilotFinishesTheLevel) {
    const std::string level = std::to_string(GetParam());
    const auto events = autoplay(level);
    int starts = 0, playerDeaths = 0, enemyDeaths = 0;
    bool completed = false;
    for (const auto& e : events) {
        if (e["type"] == "levelStart") {
            EXPECT_EQ(e["level"], level);
            EXPECT_EQ(e["index"], GetParam()) << "level " << level << " is at its own build index";
            ++starts;
        }
        if (e["type"] == "death" && e["fighter"] == "Stickman Player(Clone)") ++playerDeaths;
        if (e["type"] == "death" && e["fighter"].get<std::string>().rfind("voyvoda2", 0) == 0) ++enemyDeaths;
        if (e["type"] == "levelComplete") completed = true;
    }
    EXPECT_TRUE(completed) << output;
    EXPECT_GE(starts, 1);
    EXPECT_GE(starts, playerDeaths) << "every death is followed by a replay, and the level starts again";
    EXPECT_NE(output.find("level " + level), std::string::npos) << output;
    EXPECT_NE(output.find("finished in"), std::string::npos) << output;
    RecordProperty("enemyDeaths", enemyDeaths);
    RecordProperty("playerDeaths", playerDeaths);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignRun, ::testing::Range(1, 17));

class CampaignFlowRun : public CampaignRun {};

// A new game from the start scene plays level 1 and stores it as the last
// level started, even over a stored later level; the level then runs at
// time scale 1 and the completion freezes it.
TEST_F(CampaignFlowRun, NewGameStartsAtLevelOneEvenWithProgressStored) {
    const auto events = autoplay("StartScene", "--set lastscene=7 --seconds 20");
    std::vector<std::string> started;
    for (const auto& e : events)
        if (e["type"] == "levelStart") started.push_back(e["level"]);
    ASSERT_GE(started.size(), 2u) << "level 1 completed and the next one reached";
    EXPECT_EQ(started.front(), "1");
    EXPECT_EQ(started[1], "2") << "the complete canvas's next button";
    EXPECT_GE(count(events, "levelComplete"), 1);
    EXPECT_EQ(storedRows("SELECT value FROM prefs WHERE key='lastscene'"), started.back() + "\n");
}

// Continue with level 7 stored opens level 7.
TEST_F(CampaignFlowRun, ContinueOpensTheStoredLevel) {
    const fs::path input = data / "input.jsonl";
    std::ofstream(input) << R"({"t": 0.3, "click": "StartCanvas/ContinueButton"})" << "\n";
    const fs::path events = data / "events.jsonl";
    Result r = run("--headless --scene StartScene --set lastscene=7 --seconds 1 --input '" + input.string() +
                   "' --events '" + events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string opened;
    for (const auto& e : readEvents(events))
        if (e["type"] == "levelStart") opened = e["level"];
    EXPECT_EQ(opened, "7");
}

// The duel menu and the start scene lead to each other.
TEST_F(CampaignFlowRun, TheMenuAndTheStartSceneLeadToEachOther) {
    const fs::path input = data / "input.jsonl";
    std::ofstream(input) << R"({"t": 0.3, "click": "MenuCanvas/MainPanel/CampaignButton"})" << "\n"
                         << R"({"t": 1.0, "click": "StartCanvas/MenuButton"})" << "\n";
    const fs::path events = data / "events.jsonl";
    Result r = run("--headless --scene Menu --seconds 1.5 --input '" + input.string() + "' --events '" +
                   events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> scenes;
    for (const auto& e : readEvents(events))
        if (e["type"] == "scene") scenes.push_back(e["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "StartScene", "Menu"}));
}

// With no checkpoint stored the player starts at (-6, -8), and the pause
// input freezes the level at once and shows the pause canvas 0.1 s later.
TEST_F(CampaignFlowRun, ThePlayerStartsAtTheLevelsStartAndPauseFreezes) {
    const fs::path input = data / "input.jsonl";
    std::ofstream(input) << R"({"t": 0.5, "action": "pause", "player": 1, "value": [1, 0], "phase": "started"})"
                         << "\n";
    nlohmann::json dump = runAndDump("--scene 1 --frames 3 --input '" + input.string() + "'");
    const auto player = dumpedObject(dump, "Stickman Player(Clone)");
    ASSERT_FALSE(player.is_null());
    EXPECT_NEAR(player["position"][0].get<float>(), -6.0f, 0.01f);
    EXPECT_NEAR(player["position"][1].get<float>(), -8.0f, 0.01f);

    dump = runAndDump("--scene 1 --frames 33 --input '" + input.string() + "'");
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_FALSE(dumpedObject(dump, "PanelsCanvas/PauseCanvas")["activeSelf"].get<bool>()) << "not yet: 0.1 s later";
    dump = runAndDump("--scene 1 --frames 40 --input '" + input.string() + "'");
    EXPECT_TRUE(dumpedObject(dump, "PanelsCanvas/PauseCanvas")["activeSelf"].get<bool>());
}

// The storm's strikes thunder through the level flow: past the spawn sound,
// the level's own source plays one more sound per strike, and a level
// without a storm plays nothing more.
TEST_F(CampaignFlowRun, StrikesThunderThroughTheLevelFlowWhereItStorms) {
    const auto soundsOf = [](const nlohmann::json& dump) {
        const nlohmann::json flow = dumpedObject(dump, "GameManagement");
        for (const auto& c : flow["components"])
            if (c["type"] == "AudioSource") return c["state"]["oneShotsPlayed"].get<int>();
        return -1;
    };
    EXPECT_EQ(soundsOf(runAndDump("--scene 5 --seconds 12")), 1) << "only the spawn sound";
    EXPECT_GE(soundsOf(runAndDump("--scene 6 --seconds 12")), 2) << "a strike falls every 4 to 8 s";
}

}  // namespace
}  // namespace app_test
