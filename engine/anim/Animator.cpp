/*
 * Drives one object's fields from a shared controller. awake fetches the controller and copies its
 * parameter defaults, start binds the tracks and enters the default state, and each lateUpdate
 * takes at most one transition, advances the time and samples the clip. state_ stays -1 until
 * start, which keeps lateUpdate idle before then. Bindings are indexed like the controller's
 * targets, so states that key the same target share one binding and one rest value.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

static const auto animatorRegistration =
    registerComponent<Animator>("Animator")
        .field("controller", &Animator::controller)
        .preload([](const FieldValue& name) {
            // Only fills the library's map, so that awake finds the controller already read.
            if (name.isText() && !name.text().empty()) AnimationLibrary::instance().controller(name.text());
        })
        .field("speed", &Animator::speed);

void Animator::setBool(std::string_view parameter, bool value) { setBool(parameterId(parameter), value); }

int Animator::parameterId(std::string_view parameter) const {
    const int index = controller_ ? controller_->parameterIndex(parameter) : -1;
    // Setting a misspelt parameter by name every frame logs one line, not one per frame.
    if (index < 0) reportOnce("animator on '" + gameObject().path() + "' has no parameter '" + std::string(parameter) + "'");
    return index;
}

void Animator::setBool(int parameterId, bool value) {
    // The range check also covers calls before awake, when there are no parameters yet.
    if (parameterId >= 0 && size_t(parameterId) < parameters_.size()) parameters_[size_t(parameterId)] = value;
}

// Unlike setBool by name, an unknown parameter reads as false without a report.
bool Animator::getBool(std::string_view parameter) const {
    const int index = controller_ ? controller_->parameterIndex(parameter) : -1;
    return index >= 0 && parameters_[size_t(index)];
}

std::string_view Animator::currentState() const {
    return state_ >= 0 ? std::string_view(controller_->states[size_t(state_)].name) : std::string_view();
}

void Animator::awake() {
    if (controller.empty()) return;
    controller_ = AnimationLibrary::instance().controller(controller);
    // Each animator needs its own copy because the controller is const and shared.
    if (controller_) parameters_.assign(controller_->defaults.begin(), controller_->defaults.end());
}

void Animator::start() {
    if (!controller_) return;
    // Binding comes first because enter writes rest values through the bindings.
    bindTracks();
    enter(controller_->defaultState);
}

void Animator::bindTracks() {
    bindings_.resize(controller_->targets.size());
    for (size_t t = 0; t < bindings_.size(); ++t) {
        const auto& target = controller_->targets[t];
        std::string error;
        if (bindings_[t].field.resolve(gameObject(), target.path, target.component, target.field, error)) {
            // Taken before this animator writes the field, so it is the value the object started
            // with.
            bindings_[t].rest = bindings_[t].field.get();
        } else {
            Log::error("animator on '" + gameObject().path() + "', clip '" +
                       controller_->states[size_t(target.firstState)].clip->name + "': " + error);
        }
    }
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0.0f;
    // Lies before time 0, so an event at 0 falls in the first sampled stretch and fires.
    lastClipTime_ = -1.0f;
    justEntered_ = true;
    const auto& animates = controller_->states[size_t(state)].animates;
    for (size_t b = 0; b < bindings_.size(); ++b) {
        // Without this, a field keyed only by the previous state would stay frozen at its last
        // sampled value.
        if (!animates[b]) bindings_[b].field.set(bindings_[b].rest);
    }
}

// A transition without conditions holds at once, since all_of is true for an empty list.
bool Animator::holds(const AnimatorController::Transition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const auto& c) { return bool(parameters_[size_t(c.parameter)]) == c.value; });
}

void Animator::lateUpdate() {
    if (state_ < 0) return;
    for (const auto& t : controller_->transitions) {
        // The first match in list order wins. Excluding the current state keeps an any-state
        // transition from restarting its own target every frame while its conditions hold.
        if ((t.from == AnimatorController::kAnyState || t.from == state_) && t.to != state_ && holds(t)) {
            enter(t.to);
            break;
        }
    }
    // The frame that enters a state shows its clip at time 0. After that, a delta of 0.02 with
    // speed 2 and state speed 0.5 adds 0.02.
    if (!justEntered_) time_ += Time::deltaTime() * speed * controller_->states[size_t(state_)].speed;
    justEntered_ = false;
    sample();
}

void Animator::sample() {
    const AnimationClip* clip = controller_->states[size_t(state_)].clip.get();
    if (!clip) return;
    const float at = clip->clipTime(time_);
    const auto& targets = controller_->states[size_t(state_)].trackTargets;
    for (size_t k = 0; k < targets.size(); ++k) {
        // trackTargets runs parallel to the clip's tracks: entry k is the binding that track k
        // writes.
        bindings_[size_t(targets[k])].field.set(clip->tracks[k].curve.evaluate(at));
    }
    // Fired after the fields are written, so the called operations see this frame's values.
    fireEvents(*clip, lastClipTime_, at);
    lastClipTime_ = at;
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to) {
    // A clip held at its end gives equal times, so its last event does not fire again.
    if (clip.events.empty() || from == to) return;
    const bool wrapped = to < from;  // a loop came round
    for (const auto& e : clip.events) {
        // The start is excluded and the end included, so an event on the boundary between two
        // frames fires once. Going from 0.7 round to 0.1, events at 0.75 and 0.05 are due and one
        // at 0.4 is not.
        const bool due = wrapped ? (e.time > from || e.time <= to) : (e.time > from && e.time <= to);
        if (due) gameObject().runtime().sendMessage(gameObject(), e.operation);
    }
}

// The full text is the key, so two different unknown parameters are each logged once.
void Animator::reportOnce(const std::string& problem) const {
    if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
    reported_.push_back(problem);
    Log::error(problem);
}

}  // namespace engine
