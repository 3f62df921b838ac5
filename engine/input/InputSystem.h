#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vec2.h"
#include "engine/input/ActionContext.h"
#include "engine/input/ActionListeners.h"
#include "engine/input/ControlState.h"
#include "engine/input/GamepadControl.h"
#include "engine/input/GamepadSlots.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

class Component;
class InputTimeline;
struct InputConfig;

// Turns keyboard, game-pad and on-screen input into key edges and the
// named actions of two local players. Nothing reaches the state directly:
// device events, on-screen controls, timelines and autopilots all queue
// their changes, and beginFrame applies them in order, so every source
// gives the same edges and phases and they only change at frame start.
//
// The window side forwards every SDL event to handleEvent; headless runs
// and tests push events or use the setters. SDL stays out of this header.
class InputSystem : public FrameSystem {
public:
    static constexpr int kPlayers = InputDevices::kPlayers;
    using Listener = ActionListeners::Listener;
    using ListenerId = ActionListeners::ListenerId;

    // Starts with the built-in bindings and becomes the current system.
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The live system, or an idle one that never sees input (so game code
    // reading input before or after the app's system exists is harmless).
    static InputSystem& current();

    // Reads DIR/input.json. On any problem logs one line and uses the
    // built-in bindings; false then.
    bool loadBindings(const std::string& contentDir);
    bool loadBindingsText(std::string_view text, std::string_view source);

    // Feeding (queued until the next beginFrame).
    void handleEvent(const SDL_Event& event);
    // Starts SDL's game-controller support if needed and opens the pads
    // already plugged in; later ones arrive through handleEvent.
    void openGamepads() { pads_.openAll(); }
    // On-screen controls: a stick or a button of that name, read by
    // "virtual/NAME" bindings.
    void setVirtualControl(int player, std::string_view name, Vec2 value);
    void setVirtualButton(int player, std::string_view name, bool down);
    // Feeds an action as a device would (timelines, autopilots).
    void setActionValue(int player, std::string_view action, Vec2 value);
    void setKey(Key key, bool down);
    // A timeline fed with real time at the start of each frame (optional).
    void setTimeline(InputTimeline* timeline) { timeline_ = timeline; }

    void beginFrame() override;

    // Reading.
    uint64_t frame() const { return frame_; }
    InputAction* action(int player, std::string_view name) const;
    ControlReading key(Key key) const;
    ControlReading key(std::string_view name) const;
    bool hasGamepad(int player) const;
    ControlReading pad(int player, GamepadControl control) const;
    ControlReading virtualControl(int player, std::string_view name) const;
    // How a player's action is bound, one readable entry per binding
    // ("Left/Right/Up/Down", "pad leftStick", "touch move"), for a
    // controls screen; empty for an unknown action.
    std::vector<std::string> bindingNames(int player, std::string_view action) const;

    // Calls fn at each phase change of a player's action for as long as
    // owner lives and, when a gate is given, while the gate is enabled.
    ListenerId listen(int player, std::string_view action, Component& owner, Listener fn, Component* gate = nullptr);
    void removeListener(ListenerId id) { listeners_.remove(id); }

private:
    struct Idle {};
    explicit InputSystem(Idle);

    struct Pending {
        enum class Kind : uint8_t { Key, PadAxis, PadButton, PadAdded, PadRemoved, Virtual, Action, FocusLost };
        Kind kind;
        int device;  // player, pad instance or pad device index
        int code;    // key, axis, button, virtual control or action index
        Vec2 value;
    };

    void applyDefaults();
    void apply(const InputConfig& config);
    InputAction& actionFor(int player, const std::string& name);
    void applyPending(const Pending& p);
    void refreshActions();
    bool validPlayer(int player) const { return player >= 1 && player <= kPlayers; }
    void reportOnce(const std::string& problem) const;

    InputDevices devices_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<Pending> pending_;
    ActionListeners listeners_;
    GamepadSlots pads_;
    StickDeadzone deadzone_;
    uint64_t frame_ = 0;
    InputTimeline* timeline_ = nullptr;
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
