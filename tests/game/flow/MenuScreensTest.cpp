/*
 * Drives the menu and the duel through pointer, keys and buttons and checks what the player gets:
 * button scale and sound, loading pictures, key bindings, pausing and refused scene loads. Each
 * test builds its own MenuWorld, yet LoadingCanvas::index is static and outlives it, so a test
 * either sets it or measures from its current value. Pointer events on a button act at once, while
 * the key tests run frames after each change.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/anim/FeedbackPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/StoredSettings.h"
#include "game/flow/LoadingCanvas.h"
#include "tests/game/flow/MenuWorld.h"

namespace duel_test {
namespace {

TEST(HoverButton, GrowsUnderThePointerShrinksWhilePressedAndClicksOnRelease) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    world.press(kMenu + "MainPanel/SettingsButton");
    world.frames(10);  // the settings button's click is over
    const std::string path = kMenu + "SettingsPanel/MusicButton";
    engine::GameObject* button = world.find(path);
    const engine::Vec2 at = world.centreOf(path);
    // With a rest scale of 1, hovering gives 1.05, pressing 0.95 and releasing 1.05 again: each
    // factor applies to the rest scale and not to the current one.
    const engine::Vec2 rest = button->transform().localScale();
    using Phase = engine::PointerInput::Phase;
    world.pointer().pointer(at, Phase::Move);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, rest.x * 1.05f);
    world.pointer().pointer(at, Phase::Down);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, rest.y * 0.95f);
    // The sound and the setting change come with the release, so pressing down must stay silent.
    // This needs the ten-frame wait above, or the settings button's click could still be playing.
    EXPECT_FALSE(world.find("ClickSound")->getComponent<engine::AudioSource>()->isPlaying());
    world.pointer().pointer(at, Phase::Up);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, rest.x * 1.05f);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, rest.y * 1.05f);
    EXPECT_TRUE(world.find("ClickSound")->getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(world.stored("Music", 1), 0);
    world.frames(10);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, rest.x * 1.05f);
    world.pointer().pointer({5, 5}, Phase::Move);
    EXPECT_EQ(button->transform().localScale(), rest);
}

TEST(HoverButton, AControlThatHidItsPanelIsAtRestWhenItShowsAgain) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    engine::GameObject* settings = world.find(kMenu + "MainPanel/SettingsButton");
    const engine::Vec2 rest = settings->transform().localScale();
    // The press hides the panel that holds the button, and the enlarged scale must not survive
    // until the panel returns.
    world.press(kMenu + "MainPanel/SettingsButton");
    world.press(kMenu + "SettingsPanel/BackButton");
    EXPECT_EQ(settings->transform().localScale(), rest);
}

TEST(LoadingScreen, ThreeShowingsWithTwoPicturesShowTheFirstSecondFirst) {
    MenuWorld world;
    engine::GameObject* screen = world.runtime.createObject("Loading");
    // Switched off before the components are added, so that the first showing comes in the loop,
    // once image and sprites are set.
    screen->setActive(false);
    auto* image = screen->addComponent<engine::Image>();
    auto* loading = screen->addComponent<LoadingCanvas>();
    loading->image = image;
    loading->sprites = {{engine::ShapeKind::Circle}, {engine::ShapeKind::Capsule}};
    // The count is shared by all loading screens and may be left at another value by other tests.
    // From 0, the pictures are 0 % 2, 1 % 2 and 2 % 2: circle, capsule, circle.
    LoadingCanvas::index = 0;
    std::vector<engine::ShapeKind> shown;
    for (int load = 0; load < 3; ++load) {
        screen->setActive(true);
        shown.push_back(image->shape.kind);
        screen->setActive(false);
    }
    EXPECT_EQ(shown, (std::vector{engine::ShapeKind::Circle, engine::ShapeKind::Capsule, engine::ShapeKind::Circle}));
}

TEST(LoadingScreen, TheMenusAndTheArenasScreensTakeTurnsWithOneCount) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    // Not reset here: the expected pictures follow from the starting count. If it is 3 and there
    // are two pictures, the menu shows picture 1 and the arena picture 0.
    const int before = LoadingCanvas::index;
    world.press(kMenu + "MainPanel/OnePlayerButton");
    ASSERT_TRUE(world.active("LoadingCanvas"));
    // Each scene has its own loading screen, with the same pictures.
    const auto picture = [&](int shownBefore) {
        // The lookup runs at each call, since the menu's screen is gone once the arena is loaded.
        const auto& sprites = world.find("LoadingCanvas")->getComponent<LoadingCanvas>()->sprites;
        return sprites[size_t(shownBefore) % sprites.size()];
    };
    const auto shown = [&] { return world.find("LoadingCanvas/Picture")->getComponent<engine::Image>()->shape; };
    EXPECT_EQ(shown(), picture(before));
    ASSERT_TRUE(world.runUntil([&] { return world.runtime.sceneName() == "Game"; }, 3.0));
    world.frames(1);
    world.press("MainCanvas/PauseButton");
    world.press("PanelsCanvas/PausePanel/MenuButton");
    ASSERT_TRUE(world.active("LoadingCanvas"));
    EXPECT_EQ(shown(), picture(before + 1));
    // Without two different neighbouring pictures, the checks above could pass although the count
    // stood still.
    EXPECT_NE(picture(before), picture(before + 1));
    EXPECT_EQ(LoadingCanvas::index, before + 2);
}

TEST(ControlsPanel, ListsTheBindingsOfBothPlayersFromTheBindingsFile) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    world.press(kMenu + "MainPanel/ControlsButton");
    const auto text = [&](const std::string& player) {
        return world.find(kMenu + "ControlsPanel/" + player + "/Bindings")->getComponent<engine::Text>()->text;
    };
    EXPECT_NE(text("Player1").find("WALK: Left/Right/Up/Down, pad leftStick, touch move"), std::string::npos)
        << text("Player1");
    EXPECT_NE(text("Player1").find("PAUSE: Escape, pad start, touch pause"), std::string::npos);
    EXPECT_NE(text("Player2").find("FIRE: F, pad rightTrigger, touch fire"), std::string::npos) << text("Player2");
}

TEST(MenuWalker, WalksSidewaysWithTheMoveAction) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    engine::GameObject* walker = world.find("Walker");
    const engine::Vec2 start = walker->transform().position();
    world.input.setKey(engine::Key::named("Right"), true);
    world.run(1.0);
    const engine::Vec2 end = walker->transform().position();
    // One second of held input moves the walker about four units; the tolerance leaves room for
    // where the frame steps fall.
    EXPECT_NEAR(end.x - start.x, 4.0f, 0.2f);
    EXPECT_EQ(end.y, start.y);
}

TEST(DuelScreens, EscapePausesAndResumesAsThePauseButtonsDo) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Game"));
    const engine::Key escape = engine::Key::named("Escape");
    world.input.setKey(escape, true);
    world.frames(2);
    EXPECT_TRUE(world.active("PanelsCanvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(world.active("Player1Controls"));
    // Escape acts as the key goes down, so it must be released before it can toggle again, and the
    // release itself must change nothing.
    world.input.setKey(escape, false);
    world.frames(1);
    EXPECT_TRUE(world.active("PanelsCanvas/PausePanel"));
    world.input.setKey(escape, true);
    world.frames(2);
    EXPECT_FALSE(world.active("PanelsCanvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(world.active("Player1Controls"));
}

TEST(DuelScreens, TheDeadPanelFreezesTimeUntilTheMatchFlowsNextFrame) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Game"));
    world.kill("Player1");
    ASSERT_TRUE(world.active("PanelsCanvas/P1DeadPanel"));
    EXPECT_EQ(world.logCount("1111"), 1);
    // No frame has run since the kill, so this sees the freeze itself; the single frame that
    // follows lifts it.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(DuelScreens, ARoundOpensWithTheIntroEffect) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Game"));
    EXPECT_TRUE(world.find("Intro")->getComponent<engine::FeedbackPlayer>()->isPlaying());
}

TEST(SceneLoads, AnUnknownSceneOrBuildIndexLeavesTheRunningSceneWithAnErrorLine) {
    MenuWorld world;
    ASSERT_TRUE(world.open("Menu"));
    // Kept to tell this running scene from a fresh load of Menu, which would have the same name.
    engine::GameObject* manager = world.find("SceneManager");
    world.runtime.loadScene("NoSuchScene");
    world.frames(2);
    world.runtime.loadScene(999);
    world.frames(2);
    EXPECT_EQ(world.runtime.sceneName(), "Menu");
    EXPECT_EQ(world.find("SceneManager"), manager);
    EXPECT_TRUE(world.active(kMenu + "MainPanel/OnePlayerButton"));
    EXPECT_EQ(world.logCount("scene 'NoSuchScene' was not loaded; 'Menu' goes on"), 1);
    EXPECT_EQ(world.logCount("no scene at build index 999"), 1);
}

}  // namespace
}  // namespace duel_test
