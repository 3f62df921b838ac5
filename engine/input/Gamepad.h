#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/input/ControlState.h"
#include "engine/input/GamepadControl.h"

namespace engine {

// Radial dead zone of a stick: lengths below min read as zero, lengths
// above max as full, rescaled in between.
struct StickDeadzone {
    float min = 0.15f;
    float max = 0.95f;
    Vec2 apply(Vec2 v) const;
};

// The state of one game pad, fed with the pad's axis and button changes
// (in SDL's game-controller numbering). Sticks read with y up.
class Gamepad {
public:
    void applyAxis(int axis, int16_t raw, uint64_t frame, const StickDeadzone& deadzone);
    void applyButton(int button, bool down, uint64_t frame);
    // Everything back to rest (the pad was unplugged or lost).
    void releaseAll(uint64_t frame);

    const ControlState& control(GamepadControl c) const { return controls_[size_t(c)]; }

private:
    void updateStick(int stick, uint64_t frame, const StickDeadzone& deadzone);
    ControlState& at(GamepadControl c) { return controls_[size_t(c)]; }

    std::array<ControlState, size_t(GamepadControl::Count)> controls_{};
    Vec2 rawSticks_[2]{};
};

}  // namespace engine
