#pragma once
#include <functional>

namespace engine {

// Shows the desktop host's stand-in adverts: a panel with a close button.
// The game binds a real panel; HeadlessAdPresenter serves headless runs.
class AdPresenter {
public:
    enum class Kind { Custom, Reward, Video };

    virtual ~AdPresenter() = default;
    // Shows an advert; onClosed runs on the main thread once the player has
    // closed it.
    virtual void show(Kind kind, std::function<void()> onClosed) = 0;
};

}  // namespace engine
