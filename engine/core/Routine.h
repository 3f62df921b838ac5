#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/BlockPool.h"

namespace engine {

// Identifies a running routine; stays valid (and reads as finished) after
// the routine ends.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for. Durations are relative here and made
// absolute by the scheduler when the routine suspends.
struct WaitRequest {
    enum class Kind { None, Frame, GameSeconds, RealSeconds, Until, Routine };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
    RoutineHandle other;
};

// The return type of a waiting routine (a C++20 coroutine):
//   Routine blink() { while (true) { co_await WaitSeconds{0.5f}; ... } }
// Start it with Component::startRoutine(blink()).
class Routine {
public:
    // Frames of routines started in play (a limb standing up, a bot's
    // search) reuse the blocks of finished ones.
    struct promise_type : PooledNew {
        WaitRequest wait;
        bool failed = false;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine frame over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game time (stands still at time scale 0).
inline detail::WaitAwaitable WaitSeconds(float seconds) {
    return {{WaitRequest::Kind::GameSeconds, seconds, {}, {}}};
}
// Waits the given seconds of real time (ignores the time scale).
inline detail::WaitAwaitable WaitRealSeconds(float seconds) {
    return {{WaitRequest::Kind::RealSeconds, seconds, {}, {}}};
}
// Waits until the next frame's routine pass.
inline detail::WaitAwaitable NextFrame() { return {{WaitRequest::Kind::Frame, 0.0, {}, {}}}; }
// Waits until the condition holds (checked once per frame).
inline detail::WaitAwaitable WaitUntil(std::function<bool()> condition) {
    return {{WaitRequest::Kind::Until, 0.0, std::move(condition), {}}};
}
// Waits until another routine has finished or was stopped.
inline detail::WaitAwaitable WaitRoutine(RoutineHandle other) {
    return {{WaitRequest::Kind::Routine, 0.0, {}, other}};
}

}  // namespace engine
