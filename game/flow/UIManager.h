#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Shape.h"

namespace engine {
class Button;
class Text;
}

struct IntSetting;

// The menu's panels and settings: opens the settings, controls and weapons
// panels from the main one and back, toggles sound and music, chooses low
// or high graphics, chooses the duel bot's brain and wipes every stored
// setting. Each choice is written
// to the stored settings at once, where the arena scene reads it; every
// frame the toggles' faces show the stored values.
class UIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> _settingsPanel;
    engine::Ref<engine::GameObject> _menuPanel;
    engine::Ref<engine::GameObject> _controlsPanel;
    engine::Ref<engine::GameObject> _weaponsPanel;
    // Faces shown on a button's target graphic, indexed by the stored value.
    std::vector<engine::Shape> _soundimages;
    engine::Ref<engine::Button> _soundButton;
    std::vector<engine::Shape> _musicImages;
    engine::Ref<engine::Button> _musicButton;
    std::vector<engine::Shape> _lowImages;
    std::vector<engine::Shape> _highImages;
    engine::Ref<engine::Button> _lowButton;
    engine::Ref<engine::Button> _highButton;
    engine::Ref<engine::GameObject> _volume;
    // The bot brain's toggle shows the chosen brain's name (string table
    // keys, indexed by the stored "BotBrain").
    engine::Ref<engine::Text> _botBrainLabel;
    std::vector<std::string> _botBrainNames;

    void SettingsOpen();
    void ControlsOpen();
    void WeaponsOpen();
    void BacktoMenu();
    void SoundManager();
    void MusicManager();
    void GraphicLow();
    void GraphicHigh();
    void BotBrainManager();
    void ResetPrefs();

    void awake() override;
    void update() override;

private:
    void openPanel(const engine::Ref<engine::GameObject>& panel);
    static void showFace(const engine::Ref<engine::Button>& button, const std::vector<engine::Shape>& faces, int index);
    static void showKey(const engine::Ref<engine::Text>& label, const std::vector<std::string>& names, int index);
    static void toggle(const IntSetting& setting);
    static void applySound();
};
