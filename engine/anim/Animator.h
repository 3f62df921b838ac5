#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/FloatField.h"
#include "engine/core/Component.h"
#include "engine/core/PoolAllocator.h"

namespace engine {

// Plays an animator controller on its object: bool parameters choose the
// state by the controller's transitions, and the state's clip writes the
// fields its tracks key, looping, late in every frame. Tracks are bound
// once when the animator starts; a field that a new state does not animate
// goes back to the value it had then.
class Animator : public Component {
public:
    // Name of content/anim/<controller>.json.
    std::string controller;
    float speed = 1.0f;

    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    // A parameter's handle for callers that set it every frame, so they skip
    // the lookup by name; -1 (reported once) when the controller has no such
    // parameter or is not loaded yet (it loads when the animator wakes).
    int parameterId(std::string_view parameter) const;
    // Sets the parameter of that handle; -1 does nothing.
    void setBool(int parameterId, bool value);
    // The playing state ("" until the animator has started).
    std::string_view currentState() const;
    // Seconds since the current state was entered.
    float stateTime() const { return time_; }

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    struct Binding {
        FloatField field;
        float rest = 0.0f;
    };
    void bindTracks();
    void enter(int state);
    bool holds(const AnimatorController::Transition& t) const;
    void sample();
    void fireEvents(const AnimationClip& clip, float from, float to);
    void reportOnce(const std::string& problem) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<char> parameters_;
    // One per target of the controller, in its order; a target that did
    // not resolve stays unbound and is never written.
    PoolVector<Binding> bindings_;
    int state_ = -1;
    float time_ = 0.0f;
    float lastClipTime_ = -1.0f;
    bool justEntered_ = false;
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
