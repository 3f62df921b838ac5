/*
 * Turns key names into SDL scancodes and back; a name that is empty, unknown or 32 characters or
 * longer gives a default Key, for which valid() is false.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

#include <algorithm>

namespace engine {

std::string_view Key::name() const { return valid() ? SDL_GetScancodeName(SDL_Scancode(code)) : ""; }

Key Key::named(std::string_view name) {
    // SDL wants a terminated string; key names are short.
    char buffer[32];
    if (name.empty() || name.size() >= sizeof buffer) return {};
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = '\0';
    SDL_Scancode code = SDL_GetScancodeFromName(buffer);
    // Each scancode SDL returns must fit below kCount, or valid() would reject a real key.
    static_assert(SDL_NUM_SCANCODES <= Key::kCount);
    return code == SDL_SCANCODE_UNKNOWN ? Key{} : Key{int(code)};
}

}  // namespace engine
