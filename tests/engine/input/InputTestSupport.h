#pragma once
// Synthetic SDL events as the window side would forward them.
#include <SDL.h>

#include "ErrorLines.h"

namespace sdtest {

inline SDL_Event keyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    return e;
}

}  // namespace sdtest
