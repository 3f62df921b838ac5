/*
 * Leads from the menu into the duel and hands the choice of mode over through the stored settings.
 * The arena scene is prepared as soon as the menu starts. A mode button then sets the twoplayer
 * flag and starts the startMatch routine, which waits, writes a fresh match to the settings and
 * loads the scene. The other load methods go straight to their scene and leave the stored scores
 * as they are.
 */
#include "game/flow/twoPlayerSceneManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/common/DuelScenes.h"
#include "game/common/StoredSettings.h"

namespace {

const auto twoPlayerSceneManagerRegistration = engine::registerComponent<twoPlayerSceneManager>("twoPlayerSceneManager")
                                                   .field("twoplayer", &twoPlayerSceneManager::twoplayer)
                                                   .field("_music", &twoPlayerSceneManager::_music)
                                                   .field("_loadingCanvas", &twoPlayerSceneManager::_loadingCanvas)
                                                   .field("_loadingTime", &twoPlayerSceneManager::_loadingTime)
                                                   .op("oneplayerstartbutton", &twoPlayerSceneManager::oneplayerstartbutton)
                                                   .op("twoplayerstartbutton", &twoPlayerSceneManager::twoplayerstartbutton)
                                                   .op("loadgame", &twoPlayerSceneManager::loadgame)
                                                   .op("scorechanged", &twoPlayerSceneManager::scorechanged)
                                                   .op("loadmenu", &twoPlayerSceneManager::loadmenu);

}  // namespace

// The flag is set before the routine starts, because startMatch takes no argument and reads the
// flag itself, after its wait.
void twoPlayerSceneManager::oneplayerstartbutton() {
    twoplayer = false;
    startRoutine(startMatch());
}

void twoPlayerSceneManager::twoplayerstartbutton() {
    twoplayer = true;
    startRoutine(startMatch());
}

// Resets nothing, so the arena scene opens with the scores and level already stored.
void twoPlayerSceneManager::loadgame() { engine::Runtime::current().loadScene(DuelScenes::Game); }

void twoPlayerSceneManager::scorechanged() { engine::Runtime::current().loadScene(DuelScenes::Game); }

void twoPlayerSceneManager::loadmenu() {
    gameObject().setName("OnlySceneManagement");
    engine::Runtime::current().loadScene(DuelScenes::Menu);
}

// Every mode button leads to the arena scene: built while the menu shows,
// so the match starts without a long frame.
void twoPlayerSceneManager::start() { engine::Runtime::current().prepareScene(DuelScenes::Game); }

// The stored setting is read again on each update, so a changed music choice takes effect without
// anyone telling this component. Any value but 0 turns the object on.
void twoPlayerSceneManager::update() {
    if (_music) _music->setActive(StoredSettings::Music.read() != 0);
}

engine::Routine twoPlayerSceneManager::startMatch() {
    if (_loadingCanvas) _loadingCanvas->setActive(true);
    // The stored match stays untouched until this wait is over; the loading screen is already up
    // by then.
    co_await engine::WaitSeconds(_loadingTime);
    // The settings must be written before the load, since they carry the new match into the arena
    // scene: both scores at 0, level 1, and whatplayer 2 for two players or 1 for one.
    StoredSettings::Player1Score.write(0);
    StoredSettings::Player2Score.write(0);
    StoredSettings::Level.write(1);
    StoredSettings::whatplayer.write(twoplayer ? 2 : 1);
    engine::Runtime::current().loadScene(DuelScenes::Game);
}
