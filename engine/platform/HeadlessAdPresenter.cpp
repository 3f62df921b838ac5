/*
 * Queues shown adverts and closes them oldest first.
 */
#include "engine/platform/HeadlessAdPresenter.h"

#include <utility>

namespace engine {

void HeadlessAdPresenter::show(Kind kind, std::function<void()> onClosed) {
    open_.push_back({kind, std::move(onClosed)});
}

bool HeadlessAdPresenter::closeOldest() {
    if (open_.empty()) return false;
    // Taken off the queue before its callback runs, so the callback may show another advert.
    Open closed = std::move(open_.front());
    open_.pop_front();
    if (closed.onClosed) closed.onClosed();
    return true;
}

}  // namespace engine
