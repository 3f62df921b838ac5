#pragma once
#include "engine/core/Vec2.h"
#include "engine/input/ControlRef.h"

namespace engine {

class InputDevices;

// One way an action gets its value: a single control, or a 2D composite of
// four button-like controls (left, right, up, down; any may be missing).
// A single control with a fixed value gives that value scaled by the
// control's strength (a key bound as [0, 1] reads as up).
struct InputBinding {
    enum Part { kLeft, kRight, kUp, kDown };

    bool composite = false;
    ControlRef controls[4];  // single: controls[0]; composite: by Part
    bool fixedValue = false;
    Vec2 value{1.0f, 0.0f};

    Vec2 read(const InputDevices& devices, int player) const;
};

}  // namespace engine
