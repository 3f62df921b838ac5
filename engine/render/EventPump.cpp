/*
 * Passes SDL events to listeners in order, letting them add or remove listeners from inside a
 * call. Removal then only marks the entry dead, and the outermost dispatch erases it.
 */
#include "engine/render/EventPump.h"

#include <SDL2/SDL.h>

namespace engine {

EventPump::ListenerId EventPump::addListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener), true});
    return lastId_;
}

void EventPump::removeListener(ListenerId id) {
    for (Entry& e : listeners_) {
        if (e.id == id) e.live = false;
    }
    if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
}

void EventPump::poll() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) dispatch(event);
}

void EventPump::dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit_ = true;
    // Listeners may add or remove listeners while we run.
    const size_t n = listeners_.size();
    // Counts nested dispatches: erasing in an inner one would shift entries under the outer loop's
    // index.
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
        if (listeners_[i].live) listeners_[i].fn(event);
    }
    if (--depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
}

}  // namespace engine
