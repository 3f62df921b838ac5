#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The controls of a game pad, laid out like a common dual-stick pad. Stick
// directions ("rightStick/up") are button-like halves of a stick, so a push
// of the stick has a pressed-this-frame edge.
enum class GamepadControl {
    LeftStick,
    RightStick,
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    RightStickUp,
    RightStickDown,
    RightStickLeft,
    RightStickRight,
    LeftTrigger,
    RightTrigger,
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// "leftStick", "rightStick/up", "buttonSouth", "rightTrigger", "dpad/left"...
std::optional<GamepadControl> gamepadControlNamed(std::string_view name);
// The control's name as bindings write it.
std::string_view gamepadControlName(GamepadControl control);

}  // namespace engine
