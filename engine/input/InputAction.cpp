/*
 * Computes an action's value from its bindings and raises phase events when it changes. refresh
 * takes the strongest input, stores it with its edges, and compares it with the state before to
 * choose the phases.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputDevices.h"

namespace engine {

void InputAction::configure(Type type, std::vector<InputBinding> bindings) {
    type_ = type;
    bindings_ = std::move(bindings);
}

Vec2 InputAction::strongestInput(const InputDevices& devices) const {
    Vec2 best = direct_;
    for (const InputBinding& b : bindings_) {
        Vec2 v = b.read(devices, player_);
        // Only a strictly stronger input replaces the best, so on a tie the direct value wins,
        // then the earlier binding.
        if (v.sqrMagnitude() > best.sqrMagnitude()) best = v;
    }
    return best;
}

void InputAction::refresh(const InputDevices& devices) {
    const Vec2 v = strongestInput(devices);
    // Read before set overwrites them.
    const Vec2 before = state_.value;
    const bool wasActive = state_.held;
    const bool active = type_ == Type::Button
                            ? v.sqrMagnitude() >= ControlState::kPressPoint * ControlState::kPressPoint
                            : v.sqrMagnitude() > 0.0f;
    state_.set(v, frame_, active);
    if (active && !wasActive) {
        raise(InputPhase::Started);
        raise(InputPhase::Performed);
    } else if (active && type_ == Type::Value && !(v == before)) {
        raise(InputPhase::Performed);
    } else if (!active && wasActive) {
        raise(InputPhase::Cancelled);
        // Listeners hear Cancelled; the step back to Waiting raises nothing.
        phase_ = InputPhase::Waiting;
    }
}

void InputAction::raise(InputPhase phase) {
    phase_ = phase;
    triggered.invoke(ActionContext{name_, player_, phase, state_.value});
}

void InputAction::setDirectValue(Vec2 value) {
    auto held = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
    direct_ = {held(value.x), held(value.y)};
}

}  // namespace engine
