// The menus and screens used as a person uses them, through the shipped
// binary: clicks, pointer moves and keys in an input timeline, checked in
// the stored settings, the event stream and the state dump.
#include <cmath>
#include <regex>

#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"

using namespace app_test;

namespace {

const std::string kMenu = "MenuCanvas/";
constexpr double kFrame = 1.0 / 60.0;
// Time between two entries, as a brisk person clicks.
constexpr double kPace = 0.3;

class MenuRun : public StickduelTest {
protected:
    // Adds a click on the object at that path, kPace after the last entry.
    void click(const std::string& path) { add({{"click", path}}); }
    void pointer(double x, double y, const std::string& phase) {
        add({{"pointer", {x, y}}, {"phase", phase}});
    }
    void key(const std::string& name, int value) { add({{"key", name}, {"value", value}}); }
    // An empty timeline again.
    void restart() {
        timeline_.clear();
        last_ = kStart;
    }
    void add(nlohmann::json entry) {
        last_ += kPace;
        entry["t"] = last_;
        timeline_.push_back(std::move(entry));
    }
    // The frame count that ends a run one frame after the last entry, or
    // that much later.
    long framesToLast(double later = 0.0) const { return std::lround((last_ + later) / kFrame) + 1; }

    // Runs the timeline from that scene for that many frames, on a fresh
    // store (with the settings given as --set options), and returns the
    // state dump at the end.
    nlohmann::json play(const std::string& scene, long frames, const std::string& settings = "") {
        fs::remove(data / "settings.db");
        const fs::path input = data / "input.jsonl";
        std::ofstream out(input);
        for (const auto& entry : timeline_) out << entry.dump() << '\n';
        out.close();
        return runAndDump("--scene " + scene + " --frames " + std::to_string(frames) + " --input '" + input.string() +
                          "' --events '" + eventsFile().string() + "' " + settings);
    }
    fs::path eventsFile() const { return data / "events.jsonl"; }
    std::vector<std::string> errorLines() const {
        std::vector<std::string> lines;
        for (const auto& e : readEvents(eventsFile())) {
            if (e["type"] == "error") lines.push_back(e["text"]);
        }
        return lines;
    }
    // A stored integer, or the default when the key is absent.
    int stored(const std::string& key, int def) const {
        const std::string row = storedRows("select value from prefs where key = '" + key + "'");
        return row.empty() ? def : std::stoi(row);
    }

    static constexpr double kStart = 0.2;
    double last_ = kStart;
    std::vector<nlohmann::json> timeline_;
};

// A registered field of a component of the dumped object at that path.
nlohmann::json field(const nlohmann::json& dump, const std::string& path, const std::string& type,
                     const std::string& name) {
    const nlohmann::json object = dumpedObject(dump, path);
    if (object.is_null()) return nullptr;
    for (const auto& c : object["components"]) {
        if (c["type"] == type) return c["fields"].value(name, nlohmann::json());
    }
    return nullptr;
}

bool active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json object = dumpedObject(dump, path);
    return !object.is_null() && object["activeInHierarchy"].get<bool>();
}

// A player's way through the menu: sound off, the sniper, the basic
// arenas, one player; then a round in that group, snipers in the arena
// and no sound.
TEST_F(MenuRun, APlayersChoicesInTheMenuShapeTheRound) {
    for (const char* path : {"MainPanel/SettingsButton", "SettingsPanel/SoundButton", "SettingsPanel/BackButton",
                             "MainPanel/WeaponsButton", "WeaponsPanel/NextButton", "WeaponsPanel/NextButton",
                             "WeaponsPanel/NextButton", "WeaponsPanel/BackButton", "MainPanel/ArenasButton",
                             "ArenasPanel/NextButton", "ArenasPanel/BackButton", "MainPanel/OnePlayerButton"})
        click(kMenu + path);
    const nlohmann::json dump = play("Menu", framesToLast(5.0));
    EXPECT_EQ(errorLines(), std::vector<std::string>{});

    EXPECT_EQ(stored("Sound", -1), 0);
    EXPECT_EQ(stored("GunSelect", -1), 3);
    EXPECT_EQ(stored("LevelSelect", -1), 1);
    EXPECT_EQ(stored("whatplayer", -1), 1);

    ASSERT_EQ(dump["scene"], "Game");
    EXPECT_EQ(dump["masterVolume"], 0.0);
    EXPECT_FALSE(active(dump, "Player2"));
    EXPECT_TRUE(active(dump, "Bot"));
    std::vector<std::string> arenas;
    for (const auto& e : readEvents(eventsFile())) {
        if (e["type"] == "arena") arenas.push_back(e["name"]);
    }
    ASSERT_EQ(arenas.size(), 1u);
    const nlohmann::json basic = field(dump, "GameManagement", "twoPlayerGameManagement", "_levelsBasic");
    ASSERT_TRUE(basic.is_array());
    EXPECT_NE(std::find(basic.begin(), basic.end(), arenas[0]), basic.end()) << arenas[0] << " is not a basic arena";

    int guns = 0;
    for (const auto& o : dump["objects"]) {
        if (o["tag"] != "Equipable") continue;
        ++guns;
        const std::string path = o["path"];
        EXPECT_EQ(path.substr(path.rfind('/') + 1), "Sniper") << path;
    }
    EXPECT_GT(guns, 0);
}

// Each button of the main panel opens its screen; a panel's back button
// leads to the main panel again.
TEST_F(MenuRun, EveryMainPanelButtonOpensItsScreen) {
    const struct {
        const char* button;
        const char* scene;
        const char* shown;
    } cases[] = {
        {"SettingsButton", "Menu", "MenuCanvas/SettingsPanel"}, {"ControlsButton", "Menu", "MenuCanvas/ControlsPanel"},
        {"WeaponsButton", "Menu", "MenuCanvas/WeaponsPanel"},   {"ArenasButton", "Menu", "MenuCanvas/ArenasPanel"},
        {"HomeButton", "Home", "HomeCanvas"},                   {"TwoPlayerButton", "Game", "Player2Controls"},
    };
    for (const auto& c : cases) {
        restart();
        click(kMenu + "MainPanel/" + c.button);
        nlohmann::json dump = play("Menu", framesToLast(2.0));
        EXPECT_EQ(dump["scene"], c.scene) << c.button;
        EXPECT_TRUE(active(dump, c.shown)) << c.button;
        EXPECT_EQ(errorLines(), std::vector<std::string>{}) << c.button;
        if (c.scene != std::string("Menu")) continue;
        EXPECT_FALSE(active(dump, kMenu + "MainPanel")) << c.button;
        click(std::string(c.shown) + "/BackButton");
        dump = play("Menu", framesToLast());
        EXPECT_TRUE(active(dump, kMenu + "MainPanel")) << c.button;
        EXPECT_FALSE(active(dump, c.shown)) << c.button;
    }
    EXPECT_EQ(stored("whatplayer", -1), 2);
}

// Sound off and on: the face, the stored value (1, 0, 1) and the master
// volume (1, 0, 1) follow each press at once.
TEST_F(MenuRun, SoundOffAndOnSwitchesFaceStoreAndMasterVolume) {
    click(kMenu + "MainPanel/SettingsButton");
    const int expected[] = {1, 0, 1};
    for (int presses = 0; presses < 3; ++presses) {
        if (presses > 0) click(kMenu + "SettingsPanel/SoundButton");
        const nlohmann::json dump = play("Menu", framesToLast());
        const int sound = expected[presses];
        EXPECT_EQ(stored("Sound", 1), sound) << presses;
        EXPECT_EQ(dump["masterVolume"], double(sound)) << presses;
        const nlohmann::json faces = field(dump, "UI", "UIManager", "_soundimages");
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_NE(faces[0], faces[1]);
        EXPECT_EQ(field(dump, kMenu + "SettingsPanel/SoundButton/Icon", "Image", "shape"), faces[sound]) << presses;
    }
}

// A control under a real pointer: 1.05 times its rest scale under it, 0.95
// while pressed, 1.05 again after the release (which clicks), at rest once
// the pointer leaves.
TEST_F(MenuRun, APointerPressAndReleaseScaleTheControlAndClickIt) {
    const std::string music = kMenu + "SettingsPanel/MusicButton";
    // The music toggle's middle in the 1280x720 frame, where a person sees it.
    constexpr double x = 860, y = 287;
    click(kMenu + "MainPanel/SettingsButton");
    const nlohmann::json rest = dumpedObject(play("Menu", framesToLast()), music)["localScale"];
    ASSERT_TRUE(rest.is_array());
    struct Step {
        const char* phase;
        double factor;
        int music;
    };
    const Step steps[] = {{"move", 1.05, 1}, {"down", 0.95, 1}, {"up", 1.05, 0}};
    for (const Step& step : steps) {
        pointer(x, y, step.phase);
        const nlohmann::json dump = play("Menu", framesToLast(0.5));
        const nlohmann::json scale = dumpedObject(dump, music)["localScale"];
        EXPECT_NEAR(double(scale[0]), double(rest[0]) * step.factor, 1e-5) << step.phase;
        EXPECT_NEAR(double(scale[1]), double(rest[1]) * step.factor, 1e-5) << step.phase;
        EXPECT_EQ(stored("Music", 1), step.music) << step.phase;
    }
    pointer(5, 5, "move");
    EXPECT_EQ(dumpedObject(play("Menu", framesToLast()), music)["localScale"], rest);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// A click that cannot land as a person's would is an error line saying
// why, and changes nothing.
TEST_F(MenuRun, AClickThatCannotLandSaysWhyAndChangesNothing) {
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"MenuCanvas/SettingsPanel/SoundButton", "it is hidden"},
        {"MenuCanvas/MainPanel/Title", "it is not a control"},
        {"MenuCanvas/NoSuchButton", "there is no such object"},
    };
    for (const auto& c : cases) click(c.path);
    const nlohmann::json dump = play("Menu", framesToLast());
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], "click on '" + std::string(cases[i].path) + "': " + cases[i].why);
    EXPECT_TRUE(active(dump, kMenu + "MainPanel"));
    EXPECT_EQ(stored("Sound", -1), -1);
}

// The reset button asks first; only a yes wipes every key, the reward
// economy's coins and stamina with the rest, and the sound plays again.
TEST_F(MenuRun, ResetWipesEveryStoredKeyOnlyAfterTheConfirmStep) {
    const std::string stored = "--set Sound=0 --set Graphic=0 --set Player1Score=3 --set Coin=500 --set TiLi=7";
    const std::string rows = "select key, value from prefs order by key";
    click(kMenu + "MainPanel/SettingsButton");
    click(kMenu + "SettingsPanel/ResetButton");
    click(kMenu + "ResetConfirm/NoButton");
    nlohmann::json dump = play("Menu", framesToLast(), stored);
    EXPECT_EQ(storedRows(rows), "Coin|500\nGraphic|0\nPlayer1Score|3\nSound|0\nTiLi|7\n");
    EXPECT_FALSE(active(dump, kMenu + "ResetConfirm"));
    EXPECT_EQ(dump["masterVolume"], 0.0);

    click(kMenu + "SettingsPanel/ResetButton");
    click(kMenu + "ResetConfirm/YesButton");
    dump = play("Menu", framesToLast(), stored);
    EXPECT_EQ(storedRows(rows), "");
    EXPECT_FALSE(active(dump, kMenu + "ResetConfirm"));
    EXPECT_EQ(dump["masterVolume"], 1.0);
    EXPECT_TRUE(active(dump, "PostProcess"));
    EXPECT_TRUE(active(dump, "Music"));
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// Nine arena pages; past the last the next button does nothing, and a
// group without arenas leaves the choice at the last one that has some.
TEST_F(MenuRun, TheArenaSelectorEndsAtItsNinthPageAndSkipsEmptyGroups) {
    const std::string selector = kMenu + "ArenasPanel/ArenaSelector";
    click(kMenu + "MainPanel/ArenasButton");
    for (int press = 0; press < 9; ++press) click(kMenu + "ArenasPanel/NextButton");
    const nlohmann::json dump = play("Menu", framesToLast());
    const std::regex page(selector + "/Page([0-9]+)");
    const std::regex picture(selector + "/Page([0-9]+)/.*");
    int pages = 0;
    int lastWithArenas = -1;
    std::smatch m;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (std::regex_match(path, m, page)) {
            EXPECT_EQ(o["activeSelf"].get<bool>(), m[1] == "8") << path;
            ++pages;
        }
        if (std::regex_match(path, m, picture) && !field(dump, path, "TemplatePicture", "source").is_null())
            lastWithArenas = std::max(lastWithArenas, std::stoi(m[1]));
    }
    EXPECT_EQ(pages, 9);
    EXPECT_EQ(field(dump, kMenu + "ArenasPanel/NextButton", "Button", "interactable"), false);
    EXPECT_EQ(field(dump, kMenu + "ArenasPanel/PreviousButton", "Button", "interactable"), true);
    ASSERT_GE(lastWithArenas, 1);
    EXPECT_EQ(stored("LevelSelect", -1), lastWithArenas);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// On screen, the first arena page shows pictures of the arenas themselves:
// their sky (the pictures' background) fills much of the band between the
// paging buttons, where the dark panel shows nothing of the kind.
TEST_F(MenuRun, TheArenaPagesShowPicturesOfTheArenas) {
    click(kMenu + "MainPanel/ArenasButton");
    const fs::path shot = data / "arenas.png";
    const long frames = framesToLast();
    const std::string args = "--screenshot '" + shot.string() + "' --at " + std::to_string(frames - 1);
    const nlohmann::json dump = play("Menu", frames, args);
    ASSERT_TRUE(active(dump, kMenu + "ArenasPanel/ArenaSelector/Page0"));
    const std::optional<sdtest::PngImage> image = sdtest::readPng(shot);
    ASSERT_TRUE(image);
    const engine::Color sky = engine::Color::fromHex(0x8EC5FCFF);
    // Between the paging buttons, from the page's name down to its caption.
    int skyPixels = 0, band = 0;
    for (int y = 240; y < 420; ++y) {
        for (int x = 170; x < 1110; ++x, ++band) {
            const engine::Color c = image->at(x, y);
            skyPixels += std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) < 0.02f;
        }
    }
    EXPECT_GT(skyPixels, band / 5);
    EXPECT_LT(skyPixels, band * 9 / 10);
}

// The pause action pauses the duel and resumes it, as the pause buttons do.
TEST_F(MenuRun, EscapePausesAndResumesTheDuel) {
    for (const bool paused : {true, false}) {
        key("Escape", 1);
        key("Escape", 0);
        const nlohmann::json dump = play("Game", framesToLast(0.5));
        EXPECT_EQ(active(dump, "PanelsCanvas/PausePanel"), paused);
        EXPECT_EQ(dump["timeScale"], paused ? 0.0 : 1.0);
    }
}

// The home screen's start button names a scene that does not exist: the
// home screen stays, with an error line.
TEST_F(MenuRun, AFailedSceneLoadLeavesTheRunningSceneWithAnErrorLine) {
    click("HomeCanvas/StartButton");
    const nlohmann::json dump = play("Home", framesToLast(1.0));
    EXPECT_EQ(dump["scene"], "Home");
    EXPECT_TRUE(active(dump, "HomeCanvas/StartButton"));
    const std::vector<std::string> errors = errorLines();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "scene '1' was not loaded; 'Home' goes on"), errors.end());
}

// Each loading screen of a run, in either scene, shows the next picture.
TEST_F(MenuRun, EachLoadingScreenShowsTheNextPicture) {
    const auto shown = [](const nlohmann::json& dump) {
        EXPECT_TRUE(active(dump, "LoadingCanvas"));
        return field(dump, "LoadingCanvas/Picture", "Image", "shape");
    };
    click(kMenu + "MainPanel/OnePlayerButton");
    const nlohmann::json first = play("Menu", framesToLast(0.2));
    const nlohmann::json pictures = field(first, "LoadingCanvas", "LoadingCanvas", "sprites");
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(shown(first), pictures[0]);

    last_ += 2.0;  // the arena is up
    click("MainCanvas/PauseButton");
    click("PanelsCanvas/PausePanel/MenuButton");
    const nlohmann::json second = play("Menu", framesToLast(0.2));
    ASSERT_EQ(second["scene"], "Game");
    EXPECT_EQ(shown(second), pictures[1]);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

}  // namespace
