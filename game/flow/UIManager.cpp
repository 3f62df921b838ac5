/*
 * Switches the menu's panels and writes the stored settings its buttons change. The setting
 * operations write just the store, while update() reads it back every frame and sets the button
 * faces, the bot brain label and the _volume object to match, so no operation has to refresh the
 * screen. Sound needs one step more: the master volume is set by applySound(), which has to follow
 * every write that may change that setting.
 */
#include "game/flow/UIManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/OptionalObject.h"
#include "game/common/StoredSettings.h"

namespace {

const auto uiManagerRegistration = engine::registerComponent<UIManager>("UIManager")
                                       .field("_settingsPanel", &UIManager::_settingsPanel)
                                       .field("_menuPanel", &UIManager::_menuPanel)
                                       .field("_controlsPanel", &UIManager::_controlsPanel)
                                       .field("_weaponsPanel", &UIManager::_weaponsPanel)
                                       .field("_soundimages", &UIManager::_soundimages)
                                       .field("_soundButton", &UIManager::_soundButton)
                                       .field("_musicImages", &UIManager::_musicImages)
                                       .field("_musicButton", &UIManager::_musicButton)
                                       .field("_lowImages", &UIManager::_lowImages)
                                       .field("_highImages", &UIManager::_highImages)
                                       .field("_lowButton", &UIManager::_lowButton)
                                       .field("_highButton", &UIManager::_highButton)
                                       .field("_volume", &UIManager::_volume)
                                       .field("_botBrainLabel", &UIManager::_botBrainLabel)
                                       .field("_botBrainNames", &UIManager::_botBrainNames)
                                       .op("SettingsOpen", &UIManager::SettingsOpen)
                                       .op("ControlsOpen", &UIManager::ControlsOpen)
                                       .op("WeaponsOpen", &UIManager::WeaponsOpen)
                                       .op("BacktoMenu", &UIManager::BacktoMenu)
                                       .op("SoundManager", &UIManager::SoundManager)
                                       .op("MusicManager", &UIManager::MusicManager)
                                       .op("GraphicLow", &UIManager::GraphicLow)
                                       .op("GraphicHigh", &UIManager::GraphicHigh)
                                       .op("BotBrainManager", &UIManager::BotBrainManager)
                                       .op("ResetPrefs", &UIManager::ResetPrefs);

}  // namespace

// The stored sound setting holds from the first screen on, not only once an
// arena opens.
void UIManager::awake() { applySound(); }

void UIManager::applySound() {
    // The master volume is all or nothing: 0 mutes, and any other stored value plays at full
    // volume.
    engine::AudioSystem::current().setMasterVolume(StoredSettings::Sound.read() != 0 ? 1.0f : 0.0f);
}

void UIManager::update() {
    // Read once for three uses. Both graphics buttons index their own list by the same value, so
    // at 0 each shows its entry 0 and at 1 its entry 1.
    const int graphic = StoredSettings::Graphic.read();
    showFace(_soundButton, _soundimages, StoredSettings::Sound.read());
    showFace(_musicButton, _musicImages, StoredSettings::Music.read());
    showFace(_lowButton, _lowImages, graphic);
    showFace(_highButton, _highImages, graphic);
    OptionalObject::setActive(_volume, graphic == 1);
    showKey(_botBrainLabel, _botBrainNames, StoredSettings::BotBrain.read());
}

void UIManager::showFace(const engine::Ref<engine::Button>& button, const std::vector<engine::Shape>& faces, int index) {
    // A stored value without a matching face keeps the face already shown instead of reading past
    // the end of the list.
    if (!button || index < 0 || index >= int(faces.size())) return;
    // A target graphic that is not an Image makes the cast give null, and the button is then left
    // as it is.
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    // Copied only on a change: a face is a polygon, and this runs every frame.
    if (image && image->shape != faces[size_t(index)]) image->shape = faces[size_t(index)];
}

void UIManager::showKey(const engine::Ref<engine::Text>& label, const std::vector<std::string>& names, int index) {
    // As with the faces, a value without a name leaves the label's current key in place.
    if (!label || index < 0 || index >= int(names.size())) return;
    label->setKey(names[size_t(index)]);
}

// Hides only the menu panel, so a panel has to be opened from the menu; the way from one panel to
// another leads through BacktoMenu().
void UIManager::openPanel(const engine::Ref<engine::GameObject>& panel) {
    OptionalObject::setActive(_menuPanel, false);
    OptionalObject::setActive(panel, true);
}

void UIManager::SettingsOpen() { openPanel(_settingsPanel); }

void UIManager::ControlsOpen() { openPanel(_controlsPanel); }

void UIManager::WeaponsOpen() { openPanel(_weaponsPanel); }

// Closes all three panels without tracking which one is open, so each of them can use the same
// back operation.
void UIManager::BacktoMenu() {
    OptionalObject::setActive(_settingsPanel, false);
    OptionalObject::setActive(_controlsPanel, false);
    OptionalObject::setActive(_weaponsPanel, false);
    OptionalObject::setActive(_menuPanel, true);
}

// Only 1 counts as on: 1 becomes 0, while 0 and any other stored value become 1.
void UIManager::toggle(const IntSetting& setting) { setting.write(setting.read() == 1 ? 0 : 1); }

void UIManager::SoundManager() {
    toggle(StoredSettings::Sound);
    // update() refreshes the button's face but not the volume, so the volume is applied here,
    // after the write it reads.
    applySound();
}

void UIManager::MusicManager() { toggle(StoredSettings::Music); }

// Each graphics button moves the setting one way, this one from 1 to 0 and GraphicHigh() from 0 to
// 1, so pressing the one already chosen writes nothing.
void UIManager::GraphicLow() {
    if (StoredSettings::Graphic.read() == 1) StoredSettings::Graphic.write(0);
}

void UIManager::GraphicHigh() {
    if (StoredSettings::Graphic.read() == 0) StoredSettings::Graphic.write(1);
}

void UIManager::BotBrainManager() { toggle(StoredSettings::BotBrain); }

// Every key goes, the reward economy's coins and stamina included; the
// sound then plays again, as its default says.
void UIManager::ResetPrefs() {
    engine::Settings::store().deleteAll();
    applySound();
}
