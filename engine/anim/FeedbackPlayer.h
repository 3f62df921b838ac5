#pragma once
#include <string>
#include <vector>

#include "engine/anim/FeedbackEffect.h"
#include "engine/core/Component.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Vec2.h"

namespace engine {

class Transform;

// Plays prepared effects (hit, death, intro...) on demand: camera shake,
// screen flash, scale punch, sound. Shakes and punches move their target
// by offsets that they take back again, so the target ends where it would
// be without them, even if something else moves it meanwhile. Effects run
// in real time and end early when the player is disabled.
class FeedbackPlayer : public Component {
public:
    std::vector<FeedbackEffect> effects;

    // Plays the first effect (nothing while disabled).
    void play();
    void playEffect(const std::string& name);
    // Ends every running step, taking its offsets back.
    void stop();
    bool isPlaying() const { return !running_.empty(); }

    void lateUpdate() override;
    void onDisable() override { stop(); }

private:
    struct Running {
        size_t effect = 0;
        size_t step = 0;
        float startedAt = 0.0f;
        Vec2 applied{};
        bool begun = false;
    };
    void begin(size_t effect);
    // False once the step is over.
    bool advance(Running& r, float now);
    void finish(Running& r);
    Transform* targetOf(const FeedbackEffect::Step& step) const;

    PoolVector<Running> running_;
};

}  // namespace engine
