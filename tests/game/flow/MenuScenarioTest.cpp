/*
 * Walks from the menu into a round within a single world and checks that the choices stored by the
 * menu decide the round's arena, weapons, opponent and sound.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/common/StoredSettings.h"
#include "tests/game/flow/MenuWorld.h"

namespace duel_test {
namespace {

// A player's way through the menu, by pointer: sound off, the sniper, the
// basic arenas, one player; then a round in that group with snipers and
// no sound.
TEST(MenuScenario, ChoicesMadeInTheMenuShapeTheRound) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    world.press(kMenu + "MainPanel/SettingsButton");
    world.press(kMenu + "SettingsPanel/SoundButton");
    world.press(kMenu + "SettingsPanel/BackButton");
    world.press(kMenu + "MainPanel/WeaponsButton");
    // Opening the weapons panel starts at page 0, so three steps reach page 3, the number later
    // found in GunSelect.
    for (int page = 0; page < 3; ++page) world.press(kMenu + "WeaponsPanel/NextButton");
    world.press(kMenu + "WeaponsPanel/BackButton");
    world.press(kMenu + "MainPanel/ArenasButton");
    world.press(kMenu + "ArenasPanel/NextButton");
    world.press(kMenu + "ArenasPanel/BackButton");
    ASSERT_TRUE(world.active(kMenu + "MainPanel"));
    EXPECT_FALSE(world.active(kMenu + "ArenasPanel"));
    world.press(kMenu + "MainPanel/OnePlayerButton");
    ASSERT_TRUE(world.runUntil([&] { return world.runtime.sceneName() == "Game"; }, 3.0));
    for (const auto& line : world.log) EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;

    EXPECT_EQ(world.stored("GunSelect", -1), 3);
    EXPECT_EQ(world.stored("LevelSelect", -1), 1);
    EXPECT_EQ(world.stored("whatplayer", -1), 1);
    EXPECT_EQ(world.masterVolume(), 0.0f);
    // Which of the three basic arenas appears is left open; exactly one of them must be active.
    int basicShown = 0;
    for (const char* arena : {"BasicFlat", "BasicPlatforms", "BasicValley"}) basicShown += world.active(arena);
    EXPECT_EQ(basicShown, 1);
    EXPECT_FALSE(world.active("Player2"));

    world.run(3.0);
    std::vector<engine::GameObject*> guns;
    world.runtime.findAllWithTag("Equipable", guns);
    ASSERT_FALSE(guns.empty());
    // The set drops repeats, so it does not matter how many guns have appeared in the three
    // seconds, as long as each is a Sniper.
    std::set<std::string> names;
    for (engine::GameObject* gun : guns) names.insert(gun->name());
    EXPECT_EQ(names, std::set<std::string>{"Sniper"});
}

}  // namespace
}  // namespace duel_test
