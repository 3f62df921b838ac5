/*
 * Ties listeners on input actions to the lifetime of components. add subscribes a small forwarding
 * callback to the action's event, the entry decides at each call whether to pass it on, and purge
 * later unsubscribes and frees the entries that have ended.
 */
#include "engine/input/ActionListeners.h"

#include "engine/core/Component.h"
#include "engine/input/InputAction.h"

namespace engine {

struct ActionListeners::Entry : PooledNew {
    ListenerId id = 0;
    InputAction* action = nullptr;
    Event<const ActionContext&>::ListenerId eventId = 0;
    Ref<Component> owner;
    Ref<Component> gate;
    bool gated = false;
    bool removed = false;
    Listener fn;

    // gated remembers that a gate was given, which tells a destroyed gate (ended) from no gate at
    // all (still live).
    bool ended() const { return removed || !owner.get() || (gated && !gate.get()); }
    void deliver(const ActionContext& context) const {
        if (ended() || (gated && !gate->isActiveAndEnabled())) return;
        fn(context);
    }
};

ActionListeners::ActionListeners() = default;
ActionListeners::~ActionListeners() = default;

ActionListeners::ListenerId ActionListeners::add(InputAction& action, Component& owner, Listener fn, Component* gate) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    entry->action = &action;
    entry->owner = &owner;
    entry->gate = gate;
    entry->gated = gate != nullptr;
    entry->fn = std::move(fn);
    // A plain pointer keeps the action's listener small enough not to
    // allocate at each call.
    const Entry* raw = entry.get();
    entry->eventId = action.triggered.addListener([raw](const ActionContext& c) { raw->deliver(c); });
    entries_.push_back(std::move(entry));
    return lastId_;
}

void ActionListeners::remove(ListenerId id) {
    for (auto& e : entries_) {
        // Only marked here: a dispatch may be running through this entry, so freeing it waits for
        // purge.
        if (e->id == id) e->removed = true;
    }
}

void ActionListeners::purge() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->ended()) return false;
        // Unsubscribed before the entry is erased, as the event's callback holds a raw pointer to
        // it.
        e->action->triggered.removeListener(e->eventId);
        return true;
    });
}

}  // namespace engine
