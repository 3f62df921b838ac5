#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"

namespace engine {

// A fighter's link to one local player's actions. Listeners added through
// it run only while it is enabled, and end with their owner, so a
// component can subscribe in start() without unsubscribing.
class PlayerInput : public Component {
public:
    // Which local player: 1 or 2.
    int player = 1;

    InputAction* action(std::string_view name) const { return InputSystem::current().action(player, name); }
    InputSystem::ListenerId listen(std::string_view action, Component& owner, InputSystem::Listener fn) {
        return InputSystem::current().listen(player, action, owner, std::move(fn), this);
    }
};

}  // namespace engine
