#pragma once
#include <cstdint>

#include "engine/core/Vec2.h"

namespace engine {

// A snapshot of one control or action as game code reads it.
struct ControlReading {
    Vec2 value{};
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// The live state of one control (a key, a pad control, an on-screen
// control) or of an action, with the input frames of its last edges.
struct ControlState {
    static constexpr uint64_t kNever = ~uint64_t(0);
    // Past this strength a button-like control counts as held.
    static constexpr float kPressPoint = 0.5f;

    Vec2 value{};
    bool held = false;
    uint64_t pressedFrame = kNever;
    uint64_t releasedFrame = kNever;

    // Stores a new value and records an edge when the held state flips.
    void set(Vec2 v, uint64_t frame, bool heldNow) {
        value = v;
        if (heldNow == held) return;
        held = heldNow;
        (heldNow ? pressedFrame : releasedFrame) = frame;
    }
    void set(Vec2 v, uint64_t frame) { set(v, frame, v.sqrMagnitude() >= kPressPoint * kPressPoint); }

    ControlReading read(uint64_t frame) const { return {value, held, pressedFrame == frame, releasedFrame == frame}; }
};

}  // namespace engine
