/*
 * Runs the pause, leave, mode-select and music flows in the loaded scenes. Each test builds its
 * own DuelWorld, opens a scene, clicks controls by path or calls the flow directly, then advances
 * the world and checks which objects are active and what StoredSettings holds. Settings that the
 * scene has to start from are written before open(). The world keeps running while the time scale
 * is 0, so the tests can tell game-time waits from waits that go on during a pause.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/common/StoredSettings.h"
#include "tests/game/flow/DuelWorld.h"

using duel_test::DuelWorld;

namespace {

TEST(Pause, FreezesGameTimeAndItsWaitsUntilResumed) {
    DuelWorld world;
    StoredSettings::whatplayer.write(2);
    ASSERT_TRUE(world.open("Game"));
    // This reference turns false once its object is destroyed, so it shows when the next round has
    // replaced the scene.
    engine::Ref<engine::GameObject> round = world.find("GameManagement");
    world.flow().nextRound();  // loads the next round after 2 s of game time
    world.click("MainCanvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(world.active("PanelsCanvas/PausePanel"));
    EXPECT_FALSE(world.active("Player1Controls"));
    EXPECT_FALSE(world.active("Player2Controls"));

    const float pausedAt = engine::Time::time();
    const engine::Vec2 body = world.find("Player1/Root/Body")->transform().position();
    // Longer than the 2 s round wait, so a wait that ignored the pause would have ended here and
    // dropped the round.
    world.run(3.0);
    EXPECT_EQ(engine::Time::time(), pausedAt);
    EXPECT_EQ(world.find("Player1/Root/Body")->transform().position(), body);
    ASSERT_TRUE(round) << "a game-time wait stands still while paused";

    world.click("PanelsCanvas/PausePanel/ResumeButton");
    EXPECT_FALSE(world.active("PanelsCanvas/PausePanel"));
    // With whatplayer at 2, only Player2Controls comes back, though the pause switched both off.
    EXPECT_TRUE(world.active("Player2Controls"));
    EXPECT_FALSE(world.active("Player1Controls"));
    world.run(1.0);
    EXPECT_GT(engine::Time::time(), pausedAt);
    EXPECT_TRUE(round);
    // The wait resumes where it stopped: 1.0 s leaves the round standing, and 1.0 + 1.1 = 2.1 s
    // passes the 2 s mark.
    world.run(1.1);
    EXPECT_FALSE(round);
}

TEST(Pause, TheToggleTakesEffectOnTheNextFrame) {
    DuelWorld world;
    ASSERT_TRUE(world.open("Game"));
    world.flow().isPause();
    world.frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The same call pauses and resumes, so a second one before the frame would not be the same
    // test.
    world.flow().isPause();
    world.frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(Menu, LeavingTheArenaWhilePausedShowsTheLoadingScreenThenTheMenu) {
    DuelWorld world;
    StoredSettings::whatplayer.write(1);
    StoredSettings::Player1Score.write(3);
    ASSERT_TRUE(world.open("Game"));
    world.click("MainCanvas/PauseButton");
    world.click("PanelsCanvas/PausePanel/MenuButton");
    EXPECT_FALSE(world.active("MainCanvas"));
    EXPECT_TRUE(world.active("LoadingCanvas"));
    EXPECT_FALSE(world.active("Player1Controls"));
    // The arena is left with the game paused, yet the loading delay still runs out: Game is loaded
    // at 0.8 s and Menu by 0.8 + 0.3 = 1.1 s. The score of 3 must survive until then.
    world.run(0.8);
    EXPECT_EQ(world.runtime.sceneName(), "Game");
    EXPECT_EQ(StoredSettings::Player1Score.read(), 3);
    world.run(0.3);
    EXPECT_EQ(world.runtime.sceneName(), "Menu");
    EXPECT_EQ(StoredSettings::Player1Score.read(), 0);
    EXPECT_EQ(StoredSettings::Player2Score.read(), 0);
}

TEST(Menu, ModeButtonsResetTheMatchAndOpenTheArena) {
    struct Case {
        const char* button;
        int whatplayer;
        const char* opponent;
    } cases[] = {
        {"MenuCanvas/MainPanel/OnePlayerButton", 1, "Bot"},
        {"MenuCanvas/MainPanel/TwoPlayerButton", 2, "Player2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DuelWorld world;
        // Leftovers of an earlier match, all different from what a new one starts with, so a
        // missed reset shows up.
        StoredSettings::Player1Score.write(4);
        StoredSettings::Player2Score.write(2);
        StoredSettings::Level.write(3);
        StoredSettings::LevelSelect.write(0);
        ASSERT_TRUE(world.open("Menu"));
        world.click(c.button);
        EXPECT_TRUE(world.active("LoadingCanvas"));
        world.run(0.5);
        EXPECT_EQ(world.runtime.sceneName(), "Menu");
        world.run(0.6);
        ASSERT_EQ(world.runtime.sceneName(), "Game");
        EXPECT_EQ(StoredSettings::whatplayer.read(), c.whatplayer);
        EXPECT_EQ(StoredSettings::Player1Score.read(), 0);
        EXPECT_EQ(StoredSettings::Player2Score.read(), 0);
        EXPECT_TRUE(world.active("BasicFlat")) << "a new match starts the cycle at its first arena";
        // The stored 3 is gone: by the time the first arena shows, the level already reads 2.
        EXPECT_EQ(StoredSettings::Level.read(), 2);
        EXPECT_TRUE(world.active(c.opponent));
    }
}

TEST(Menu, TheMusicFollowsTheStoredSetting) {
    DuelWorld world;
    ASSERT_TRUE(world.open("Menu"));
    EXPECT_TRUE(world.active("Music"));
    // Written with the scene already open, so the object has to follow the setting within a frame,
    // without a reload.
    StoredSettings::Music.write(0);
    world.frames(1);
    EXPECT_FALSE(world.active("Music"));
    StoredSettings::Music.write(1);
    world.frames(1);
    EXPECT_TRUE(world.active("Music"));
}

}  // namespace
