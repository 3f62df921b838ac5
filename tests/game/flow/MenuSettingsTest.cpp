/*
 * Presses the buttons of the settings panel and checks that a change reaches all its places: the
 * stored value, the picture on the button and the running menu's sound, music or post-processing.
 * The fixture opens the panel first, so a test that needs a setting stored before the menu opens
 * builds its own world.
 */
#include <gtest/gtest.h>

#include "engine/render/Shape.h"
#include "engine/ui/Image.h"
#include "game/common/StoredSettings.h"
#include "game/flow/UIManager.h"
#include "tests/game/flow/MenuWorld.h"

namespace duel_test {
namespace {

const std::string kSettings = kMenu + "SettingsPanel/";

class MenuSettings : public ::testing::Test {
protected:
    // GoogleTest skips the test body after a fatal failure here, so no test runs on a menu that
    // did not open.
    void SetUp() override {
        ASSERT_TRUE(world.open("Menu"));
        world.press(kMenu + "MainPanel/SettingsButton");
    }
    UIManager& ui() const { return *world.find("UI")->getComponent<UIManager>(); }
    // Gives the shape the icon shows now, to be compared with the lists in UIManager: sound, for
    // one, shows _soundimages[1] when on and _soundimages[0] when off.
    const engine::Shape& face(const std::string& toggle) const {
        return world.find(kSettings + toggle + "/Icon")->getComponent<engine::Image>()->shape;
    }
    MenuWorld world;
};

TEST_F(MenuSettings, SoundOffAndOnSwitchesFaceStoreAndMasterVolume) {
    ASSERT_TRUE(world.active(kSettings + "SoundButton"));
    EXPECT_FALSE(world.active(kMenu + "MainPanel"));
    EXPECT_EQ(world.stored("Sound", 1), 1);
    EXPECT_EQ(world.masterVolume(), 1.0f);
    EXPECT_EQ(face("SoundButton"), ui()._soundimages[1]);
    world.press(kSettings + "SoundButton");
    EXPECT_EQ(world.stored("Sound", 1), 0);
    EXPECT_EQ(world.masterVolume(), 0.0f);
    EXPECT_EQ(face("SoundButton"), ui()._soundimages[0]);
    world.press(kSettings + "SoundButton");
    EXPECT_EQ(world.stored("Sound", 0), 1);
    EXPECT_EQ(world.masterVolume(), 1.0f);
    EXPECT_EQ(face("SoundButton"), ui()._soundimages[1]);
    // If both pictures were the same, the face checks above would prove nothing.
    EXPECT_NE(ui()._soundimages[0], ui()._soundimages[1]);
}

TEST_F(MenuSettings, MusicSwitchesTheMenuMusicWithinAFrame) {
    world.press(kSettings + "MusicButton");
    EXPECT_EQ(world.stored("Music", 1), 0);
    // Music is turned off by deactivating its object, while the sound button works on the master
    // volume.
    EXPECT_FALSE(world.active("Music"));
    EXPECT_EQ(face("MusicButton"), ui()._musicImages[0]);
    world.press(kSettings + "MusicButton");
    EXPECT_TRUE(world.active("Music"));
}

TEST_F(MenuSettings, GraphicsButtonsStoreOnlyAChangeAndSwitchThePostProcessing) {
    EXPECT_TRUE(world.active("PostProcess"));
    world.press(kSettings + "LowButton");
    EXPECT_EQ(world.stored("Graphic", 1), 0);
    EXPECT_FALSE(world.active("PostProcess"));
    EXPECT_EQ(face("LowButton"), ui()._lowImages[0]);
    EXPECT_EQ(face("HighButton"), ui()._highImages[0]);
    // Unlike the sound button, this one is no toggle: a second press keeps 0.
    world.press(kSettings + "LowButton");
    EXPECT_EQ(world.stored("Graphic", 1), 0);
    world.press(kSettings + "HighButton");
    EXPECT_EQ(world.stored("Graphic", 0), 1);
    EXPECT_TRUE(world.active("PostProcess"));
    // A value the buttons do not know is left alone.
    StoredSettings::Graphic.write(2);
    world.press(kSettings + "LowButton");
    world.press(kSettings + "HighButton");
    EXPECT_EQ(world.stored("Graphic", 1), 2);
}

TEST_F(MenuSettings, ResetAsksFirstThenBringsEveryKeyBackToItsDefault) {
    // These values are written directly and not through the panel, so the reset is tested on more
    // than the settings switched below.
    StoredSettings::Player1Score.write(3);
    StoredSettings::Coin.write(500);
    StoredSettings::TiLi.write(7);
    StoredSettings::TiLiFirst.write(1);
    world.press(kSettings + "SoundButton");
    world.press(kSettings + "MusicButton");
    world.press(kSettings + "LowButton");
    world.press(kSettings + "ResetButton");
    ASSERT_TRUE(world.active(kMenu + "ResetConfirm"));
    world.press(kMenu + "ResetConfirm/NoButton");
    EXPECT_FALSE(world.active(kMenu + "ResetConfirm"));
    EXPECT_EQ(world.stored("Coin", 0), 500);

    world.press(kSettings + "ResetButton");
    world.press(kMenu + "ResetConfirm/YesButton");
    EXPECT_FALSE(world.active(kMenu + "ResetConfirm"));
    // Reset removes the keys instead of writing defaults; reading an absent key then gives its
    // default, which is 1 for Sound.
    for (const auto& entry : StoredSettings::all) EXPECT_FALSE(world.settings.hasKey(entry.key)) << entry.key;
    EXPECT_EQ(StoredSettings::Sound.read(), 1);
    // The running menu must follow the reset at once, without being opened again.
    EXPECT_EQ(world.masterVolume(), 1.0f);
    EXPECT_TRUE(world.active("Music"));
    EXPECT_TRUE(world.active("PostProcess"));
    EXPECT_EQ(face("SoundButton"), ui()._soundimages[1]);
    EXPECT_EQ(face("HighButton"), ui()._highImages[1]);
}

TEST_F(MenuSettings, BackOpensTheMainPanelAgain) {
    world.press(kSettings + "BackButton");
    EXPECT_TRUE(world.active(kMenu + "MainPanel"));
    EXPECT_FALSE(world.active(kMenu + "SettingsPanel"));
    // Controls opens from the main panel, so this also shows that the panel brought back still
    // works.
    world.press(kMenu + "MainPanel/ControlsButton");
    EXPECT_TRUE(world.active(kMenu + "ControlsPanel"));
    world.press(kMenu + "ControlsPanel/BackButton");
    EXPECT_TRUE(world.active(kMenu + "MainPanel"));
}

TEST(MenuSound, AStoredSoundOffHoldsFromTheMenuOn) {
    MenuWorld world;
    // The fixture is not used, because its SetUp would open the menu before the 0 could be stored.
    StoredSettings::Sound.write(0);
    ASSERT_TRUE(world.open("Menu"));
    EXPECT_EQ(world.masterVolume(), 0.0f);
}

}  // namespace
}  // namespace duel_test
