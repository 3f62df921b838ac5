#pragma once
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/input/InputPhase.h"

namespace engine {

// What a listener of an action is told at each phase change. Cheap to copy
// and safe to keep: the action name lives as long as the input system.
struct ActionContext {
    std::string_view action;
    int player = 0;
    InputPhase phase = InputPhase::Waiting;
    Vec2 value{};

    bool started() const { return phase == InputPhase::Started; }
    bool performed() const { return phase == InputPhase::Performed; }
    bool cancelled() const { return phase == InputPhase::Cancelled; }
    Vec2 readValue() const { return value; }
    // Strength of the value, for button-like use (0..1 for keys and buttons).
    float magnitude() const { return value.magnitude(); }
};

}  // namespace engine
