#pragma once
#include <cstddef>
#include <deque>
#include <functional>

#include "engine/platform/AdPresenter.h"

namespace engine {

// Adverts with no window: each one stays open until it is told to close.
class HeadlessAdPresenter final : public AdPresenter {
public:
    void show(Kind kind, std::function<void()> onClosed) override;

    size_t openCount() const { return open_.size(); }
    // The kind of the advert shown longest ago; call only when one is open.
    Kind oldestKind() const { return open_.front().kind; }
    // Closes the advert shown longest ago; false when none is open.
    bool closeOldest();

private:
    struct Open {
        Kind kind;
        std::function<void()> onClosed;
    };
    std::deque<Open> open_;
};

}  // namespace engine
