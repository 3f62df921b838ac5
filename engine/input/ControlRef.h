#pragma once
#include <cstdint>

namespace engine {

// Which control a binding reads: a key (index = key code), a control of the
// player's game pad (index = GamepadControl) or one of the player's
// on-screen controls (index into the player's virtual control table).
struct ControlRef {
    enum class Source : uint8_t { None, Key, Pad, Virtual };
    Source source = Source::None;
    uint16_t index = 0;
};

}  // namespace engine
