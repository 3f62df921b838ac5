#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
struct OperationInfo;

// Identifies an argument list, so a binding can be checked against the
// event it is bound to: EventSignature<RagdollLimb&, const Collision2D&>
// is the list of any event or listener that takes a limb and a contact.
template <class... Args>
using EventSignature = std::tuple<std::remove_cvref_t<Args>*...>;

// A call bound in content: an operation of a component on some object,
// with a fixed argument, or, for a listener operation, with the arguments
// of the event that raises it.
struct BoundCall {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    Value argument;
    // eventArguments: one pointer per argument of the raising event (read
    // only by listener operations, whose list was checked at binding).
    void call(const void* const* eventArguments = nullptr) const;
};

// An event with listeners added at run time (removable) and listeners bound
// in content. Removing run-time listeners never touches the bound ones.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    ListenerId addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::unique_ptr<Box>(new Box{{}, std::move(listener)})});
        return lastId_;
    }
    void removeListener(ListenerId id) {
        for (auto& l : listeners_) {
            if (l.id == id) l.live = false;
        }
        dropRemoved();
    }
    // Removes every run-time listener; bound calls stay.
    void removeAllListeners() {
        for (auto& l : listeners_) l.live = false;
        dropRemoved();
    }
    void invoke(Args... args) {
        // Listeners may add or remove listeners while we run: the first n
        // are called, each from its own box, which stays put when the list
        // grows and is freed only once no call of this event is running.
        size_t n = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].live) {
                Box& box = *listeners_[i].box;
                box.fn(args...);
            }
        }
        if (!bound_.empty()) {
            const std::array<const void*, sizeof...(Args)> pointers{static_cast<const void*>(std::addressof(args))...};
            for (const BoundCall& b : bound_) b.call(pointers.data());
        }
        --depth_;
        dropRemoved();
    }
    size_t runtimeListenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners_) n += l.live ? 1 : 0;
        return n;
    }
    std::vector<BoundCall>& boundCalls() { return bound_; }
    const std::vector<BoundCall>& boundCalls() const { return bound_; }

private:
    struct Box : PooledNew {
        Listener fn;
    };
    struct Entry {
        ListenerId id;
        std::unique_ptr<Box> box;
        bool live = true;
    };
    void dropRemoved() {
        if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
    }
    PoolVector<Entry> listeners_;
    std::vector<BoundCall> bound_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
