#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputDevices.h"

namespace engine {

// The parsed bindings file (content/input.json):
//   {"stickDeadzone": [min, max],
//    "actions": {"move": "value", "jump": "button", ...},
//    "players": [{"move": [BINDING, ...], ...}, {...}]}
// where a BINDING is a control path ("key/L", "pad/rightStick",
// "virtual/fire"), {"control": PATH, "value": [x, y]}, or a composite
// {"left": PATH, "right": PATH, "up": PATH, "down": PATH}.
struct InputConfig {
    struct ActionEntry {
        std::string name;
        InputAction::Type type = InputAction::Type::Button;
        std::array<std::vector<InputBinding>, InputDevices::kPlayers> bindings;
    };

    StickDeadzone deadzone;
    std::vector<ActionEntry> actions;
    // Names of the on-screen controls that Virtual bindings index, per player.
    std::array<std::vector<std::string>, InputDevices::kPlayers> virtualNames;

    // The configuration, or nothing with `error` set to one line naming
    // the place and the problem.
    static std::optional<InputConfig> parse(std::string_view text, std::string& error);
};

}  // namespace engine
