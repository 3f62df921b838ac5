/*
 * Assigns SDL game controllers to local players and keeps them open. Each slot stores a joystick
 * instance id, with -1 for a free slot; the controller handle is looked up from that id when the
 * pad is closed.
 */
#include "engine/input/GamepadSlots.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

GamepadSlots::~GamepadSlots() {
    for (int instance : instance_) close(instance);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadSlots::openAll() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::error(std::string("game pads unavailable: ") + SDL_GetError());
            return;
        }
        // Set only when the subsystem was started here, so the destructor does not shut down one
        // that somebody else started.
        ownsSubsystem_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

int GamepadSlots::open(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return 0;
    // A device index can shift as pads come and go, while the instance id stays with the pad until
    // it is unplugged, so the id is what gets stored.
    const int instance = int(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    if (playerOf(instance)) return 0;  // already open (SDL also reports pads present at start)
    int player = 1;
    while (player <= kPlayers && has(player)) ++player;
    // With both slots taken, a further pad is left unopened.
    if (player > kPlayers) return 0;
    if (!SDL_GameControllerOpen(deviceIndex)) {
        Log::error(std::string("cannot open game pad: ") + SDL_GetError());
        return 0;
    }
    instance_[player - 1] = instance;
    const char* name = SDL_GameControllerNameForIndex(deviceIndex);
    Log::info(std::string("game pad '") + (name ? name : "unnamed") + "' is player " + std::to_string(player) + "'s");
    return player;
}

int GamepadSlots::close(int instance) {
    const int player = playerOf(instance);
    if (!player) return 0;
    instance_[player - 1] = -1;
    if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(SDL_JoystickID(instance)))
        SDL_GameControllerClose(gc);
    return player;
}

int GamepadSlots::playerOf(int instance) const {
    for (int p = 1; p <= kPlayers; ++p) {
        // The check for a negative id keeps -1 from matching a free slot, which lets the
        // destructor call close on empty slots.
        if (instance >= 0 && instance_[p - 1] == instance) return p;
    }
    return 0;
}

}  // namespace engine
