#pragma once
#include <cstdint>
#include <deque>
#include <functional>

union SDL_Event;

namespace engine {

// The one SDL event loop. The render system's window polls it at the start
// of each frame and hands every event to the listeners (input, UI
// pointers, the window itself, the app), in the order they were added.
// Headless runs have nothing to poll; tests dispatch made-up events.
class EventPump {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    using ListenerId = uint32_t;

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

    // Reads every pending SDL event, when SDL's event queue is running.
    void poll();
    void dispatch(const SDL_Event& event);

    // A quit event (window closed, app asked to end) was seen.
    bool quitRequested() const { return quit_; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool live;
    };
    // A deque: adding during a dispatch moves no running listener.
    std::deque<Entry> listeners_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
    bool quit_ = false;
};

}  // namespace engine
