/*
 * Maps pad controls to the names used in bindings and back, through one table indexed by the
 * enum's value.
 */
#include "engine/input/GamepadControl.h"

#include <array>

namespace engine {
namespace {

// Must follow the order of GamepadControl exactly: "leftStick/up" is entry 2, as is LeftStickUp. A
// name too many fails to compile, but a missing one leaves an empty entry at the end.
constexpr std::array<std::string_view, size_t(GamepadControl::Count)> kNames = {
    "leftStick",       "rightStick",      "leftStick/up",    "leftStick/down",  "leftStick/left",
    "leftStick/right", "rightStick/up",   "rightStick/down", "rightStick/left", "rightStick/right",
    "leftTrigger",     "rightTrigger",    "buttonSouth",     "buttonEast",      "buttonWest",
    "buttonNorth",     "leftShoulder",    "rightShoulder",   "start",           "back",
    "leftStickPress",  "rightStickPress", "dpad/up",         "dpad/down",       "dpad/left",
    "dpad/right"};

}  // namespace

std::string_view gamepadControlName(GamepadControl control) {
    // Count and values beyond it give an empty name.
    return size_t(control) < kNames.size() ? kNames[size_t(control)] : std::string_view();
}

std::optional<GamepadControl> gamepadControlNamed(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return GamepadControl(i);
    }
    return std::nullopt;
}

}  // namespace engine
