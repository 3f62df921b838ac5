/*
 * Checks the arena and weapon pages of the menu in two ways. The fixture tests press through the
 * pages of a running menu and read the stored choice, while the MenuPages tests compare the
 * content files with each other and open no world. The page number links them: it is the number
 * stored, the place in the list of arena groups and, less one, the place in a spawner's weapon
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/ui/TemplatePicture.h"
#include "game/common/StoredSettings.h"
#include "tests/game/flow/MenuWorld.h"

namespace duel_test {
namespace {

// These paths start below the menu canvas: press and active need kMenu in front, while selector,
// shownPage and usable are called without it.
const std::string kArenas = "ArenasPanel/";
const std::string kWeapons = "WeaponsPanel/";

class MenuSelectors : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.open("Menu")); }
    MenuWorld world;
};

TEST_F(MenuSelectors, ArenaPagesEndWhereTheButtonsStopAndEveryGroupIsChosen) {
    // A stored 5 shows that opening the panel overwrites the old choice with page 0 and does not
    // return to it.
    StoredSettings::LevelSelect.write(5);
    world.press(kMenu + "MainPanel/ArenasButton");
    ASSERT_TRUE(world.active(kMenu + "ArenasPanel"));
    EXPECT_EQ(world.selector(kArenas + "ArenaSelector").pageCount(), 9);
    // Opening starts at the first page, and stores it.
    EXPECT_EQ(world.shownPage(kArenas + "ArenaSelector"), 0);
    EXPECT_EQ(world.stored("LevelSelect", -1), 0);
    EXPECT_FALSE(world.usable(kArenas + "PreviousButton"));
    EXPECT_TRUE(world.usable(kArenas + "NextButton"));
    world.press(kMenu + kArenas + "PreviousButton");
    EXPECT_EQ(world.shownPage(kArenas + "ArenaSelector"), 0);

    world.press(kMenu + kArenas + "NextButton");
    EXPECT_EQ(world.stored("LevelSelect", -1), 1);
    for (int page = 2; page <= 8; ++page) {
        world.press(kMenu + kArenas + "NextButton");
        EXPECT_EQ(world.shownPage(kArenas + "ArenaSelector"), page);
        EXPECT_TRUE(world.usable(kArenas + "PreviousButton"));
        EXPECT_TRUE(world.selector(kArenas + "ArenaSelector").offersChoice(page));
        EXPECT_EQ(world.stored("LevelSelect", -1), page);
    }
    EXPECT_FALSE(world.usable(kArenas + "NextButton"));
    world.press(kMenu + kArenas + "NextButton");
    EXPECT_EQ(world.shownPage(kArenas + "ArenaSelector"), 8);
}

TEST_F(MenuSelectors, WeaponPagesStoreTheSpawnersNumberOfTheGun) {
    StoredSettings::GunSelect.write(4);
    world.press(kMenu + "MainPanel/WeaponsButton");
    EXPECT_EQ(world.stored("GunSelect", -1), 0);
    // Page 0 stands before the single guns, so page n shows guns[n - 1]: page 3 stores 3 and
    // pictures gun_sniper.
    const char* guns[] = {"gun_rifle", "gun_pistol", "gun_sniper", "gun_rocket", "gun_shotgun", "kit_blades"};
    for (int n = 1; n <= 6; ++n) {
        world.press(kMenu + kWeapons + "NextButton");
        EXPECT_EQ(world.stored("GunSelect", -1), n);
        const auto* picture = world.find(kMenu + kWeapons + "WeaponSelector/Page" + std::to_string(n) + "/Gun/Still")
                                  ->getComponent<engine::TemplatePicture>();
        EXPECT_EQ(picture->source.target->name(), guns[n - 1]);
    }
    EXPECT_FALSE(world.usable(kWeapons + "NextButton"));
}

// The pages are content; these checks keep them in step with the arena
// scene's groups and the spawners' weapons, so a new arena or gun that is
// not pictured in the menu fails here.
nlohmann::json readJson(const std::string& file) {
    // A file that cannot be opened reads as empty input, which makes parse throw and the test
    // fail.
    std::ifstream in(game_test::repositoryContent() + "/" + file);
    return nlohmann::json::parse(in);
}

// Gives the first entry with the name, or null if there is none. The pointer goes into list, so
// list must outlive it. An entry without a name counts as having an empty one.
const nlohmann::json* findNamed(const nlohmann::json& list, const std::string& name) {
    for (const auto& o : list) {
        if (o.value("name", "") == name) return &o;
    }
    return nullptr;
}

// Templates pictured on a page, in order.
std::vector<std::string> picturedTemplates(const nlohmann::json& node) {
    // Goes depth first: a node's own pictures come before those of its children, and children keep
    // their file order. Missing keys count as empty lists.
    std::vector<std::string> out;
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (c["type"] == "TemplatePicture") out.push_back(c["source"]);
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        for (auto& t : picturedTemplates(child)) out.push_back(t);
    }
    return out;
}

std::vector<std::string> menuPages(const std::string& panel, const std::string& selector, size_t page) {
    // The selector is found under the panel's overrides for ".", not directly among its children,
    // and each child of the selector is one page. Panel, selector and page must exist.
    const nlohmann::json menu = readJson("scenes/Menu.json");
    const auto& canvas = *findNamed(menu["objects"], "MenuCanvas");
    const auto& p = *findNamed(canvas["children"], panel);
    const auto& s = *findNamed(p["overrides"]["."]["children"], selector);
    return picturedTemplates(s["children"][page]);
}

TEST(MenuPages, ArenaPagesPictureTheArenaScenesGroupsInOrder) {
    const nlohmann::json game = readJson("scenes/Game.json");
    // The flow component lists arenas by object name while the menu pictures templates, so names
    // must be translated before the two can be compared.
    std::map<std::string, std::string> templateOf;
    for (const auto& o : game["objects"]) {
        if (o.contains("template") && o.contains("name")) templateOf[o["name"]] = o["template"];
    }
    const nlohmann::json* flow = nullptr;
    for (const auto& c : (*findNamed(game["objects"], "GameManagement"))["components"]) {
        if (c["type"] == "twoPlayerGameManagement") flow = &c;
    }
    ASSERT_NE(flow, nullptr);
    // The order is that of the pages: _levelsBasic at 1 is the group that a stored LevelSelect of
    // 1 brings up.
    const char* lists[] = {"levels",       "_levelsBasic", "_levelsBoxs", "_levelsMoving", "_levelsMedieval",
                           "_levelsChain", "_levelsIce",   "_levelsDark", "_levelsWest"};
    for (size_t page = 0; page < std::size(lists); ++page) {
        std::vector<std::string> arenas;
        for (const auto& name : flow->value(lists[page], nlohmann::json::array())) arenas.push_back(templateOf[name]);
        EXPECT_EQ(menuPages("ArenasPanel", "ArenaSelector", page), arenas) << lists[page];
    }
}

TEST(MenuPages, WeaponPagesFollowEverySpawnersOrder) {
    const nlohmann::json game = readJson("scenes/Game.json");
    std::set<std::string> arenaTemplates;
    for (const auto& o : game["objects"]) {
        if (o.value("template", "").rfind("arena_", 0) == 0) arenaTemplates.insert(o["template"]);
    }
    // Without this, a scene with no matching template would pass with nothing compared.
    ASSERT_FALSE(arenaTemplates.empty());
    for (const auto& arena : arenaTemplates) {
        const nlohmann::json t = readJson("templates/" + arena + ".json");
        // std::function lets the lambda call itself by name on child nodes, as a spawner can sit
        // at any depth.
        std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
            for (const auto& c : node.value("components", nlohmann::json::array())) {
                if (c["type"] != "weaponSpawner") continue;
                const auto weapons = c["weapons"].get<std::vector<std::string>>();
                // Page 0 pictures all weapons in the spawner's order, and page n + 1 only weapon
                // n: the third weapon, n = 2, is on page 3.
                EXPECT_EQ(menuPages("WeaponsPanel", "WeaponSelector", 0), weapons) << arena;
                for (size_t n = 0; n < weapons.size(); ++n)
                    EXPECT_EQ(menuPages("WeaponsPanel", "WeaponSelector", n + 1), std::vector{weapons[n]}) << arena;
            }
            for (const auto& child : node.value("children", nlohmann::json::array())) visit(child);
        };
        visit(t);
    }
}

TEST(MenuPictures, ArenaPicturesAreRenderedFromTheirTemplatesAndLeaveNothingBehind) {
    MenuWorld world;  // drawing needs the screen
    ASSERT_TRUE(world.open("Menu"));
    world.press(kMenu + "MainPanel/ArenasButton");
    // The count is taken with the panel already open, so that only objects left over from
    // rendering could change it.
    const size_t objects = world.runtime.objectCount();
    world.systems->render().render();
    EXPECT_EQ(world.runtime.objectCount(), objects);
    const std::string page = kMenu + kArenas + "ArenaSelector/Page0/";
    std::vector<const engine::Framebuffer*> stills;
    for (const char* arena : {"BasicFlat", "BasicPlatforms", "BasicValley"}) {
        const auto& still = world.find(page + arena + "/Still")->getComponent<engine::TemplatePicture>()->picture();
        ASSERT_GT(still.pixelCount(), 1000u) << arena;
        // The sky above the arena is the picture's background.
        EXPECT_EQ(engine::Framebuffer::pack(still.pixel(still.width() / 2, 1)),
                  engine::Framebuffer::pack(engine::Color::fromHex(0x8EC5FCFF)))
            << arena;
        stills.push_back(&still);
    }
    // std::equal takes its length from the first picture, so both must have the same size. Equal
    // pixels would mean that two arenas show the same picture.
    EXPECT_FALSE(std::equal(stills[0]->data(), stills[0]->data() + stills[0]->pixelCount(), stills[1]->data()));
}

}  // namespace
}  // namespace duel_test
