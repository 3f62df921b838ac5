#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/input/ActionContext.h"

namespace engine {

class Component;
class InputAction;

// Listeners of actions held for components: one ends with its owner, and
// one with a gate (a PlayerInput) only hears while the gate is enabled.
// Ended listeners are dropped by purge(), outside any dispatch.
class ActionListeners {
public:
    using Listener = std::function<void(const ActionContext&)>;
    using ListenerId = uint32_t;

    ActionListeners();
    ~ActionListeners();
    ActionListeners(const ActionListeners&) = delete;
    ActionListeners& operator=(const ActionListeners&) = delete;

    ListenerId add(InputAction& action, Component& owner, Listener fn, Component* gate);
    void remove(ListenerId id);
    void purge();

private:
    struct Entry;
    PoolVector<std::unique_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
