#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/input/ActionContext.h"
#include "engine/input/ControlState.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputDevices;

// A named action of one local player: a 2D value taken from the strongest
// of its bindings (and of the value fed to it directly by a timeline or an
// autopilot), with phases raised on `triggered`. Owned by the InputSystem,
// which refreshes it after every input change.
class InputAction {
public:
    enum class Type { Button, Value };

    InputAction(std::string name, int player, const uint64_t& frame)
        : name_(std::move(name)), player_(player), frame_(frame) {}

    const std::string& name() const { return name_; }
    int player() const { return player_; }
    Type type() const { return type_; }
    InputPhase phase() const { return phase_; }
    Vec2 value() const { return state_.value; }
    // A button past its press point, or a value action away from zero.
    bool isPressed() const { return state_.held; }
    bool wasPressedThisFrame() const { return state_.pressedFrame == frame_; }
    bool wasReleasedThisFrame() const { return state_.releasedFrame == frame_; }

    // Raised on every phase change, in input order.
    Event<const ActionContext&> triggered;

    void configure(Type type, std::vector<InputBinding> bindings);
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // A value fed directly (a timeline, a test) is held to what a device
    // gives: each axis from -1 to 1, and 0 for what is not a number.
    void setDirectValue(Vec2 value);
    // Re-reads the bindings and raises the phase changes this causes.
    void refresh(const InputDevices& devices);

private:
    Vec2 strongestInput(const InputDevices& devices) const;
    void raise(InputPhase phase);

    std::string name_;
    int player_;
    const uint64_t& frame_;
    Type type_ = Type::Button;
    std::vector<InputBinding> bindings_;
    Vec2 direct_{};
    ControlState state_;
    InputPhase phase_ = InputPhase::Waiting;
};

}  // namespace engine
