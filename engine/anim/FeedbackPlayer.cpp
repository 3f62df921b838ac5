/*
 * Plays effects as a list of running steps. begin adds one entry per step, and lateUpdate advances
 * the entries each frame in unscaled time and drops those that are over. Shakes and punches change
 * the target's transform by an amount kept in the entry's `applied`; the next frame takes that
 * amount off before adding a new one, and finish takes off the last.
 */
#include "engine/anim/FeedbackPlayer.h"

#include <cmath>

#include "engine/anim/ScreenFlash.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace engine {

static const auto feedbackPlayerRegistration = registerComponent<FeedbackPlayer>("FeedbackPlayer")
                                                   .field("effects", &FeedbackPlayer::effects)
                                                   .op("Play", &FeedbackPlayer::play)
                                                   .op("PlayEffect", &FeedbackPlayer::playEffect)
                                                   .op("Stop", &FeedbackPlayer::stop);

using Kind = FeedbackEffect::Step::Kind;

void FeedbackPlayer::play() {
    if (!effects.empty()) begin(0);
}

void FeedbackPlayer::playEffect(const std::string& name) {
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].name == name) {
            begin(i);
            return;
        }
    }
    Log::error("feedback player on '" + gameObject().path() + "' has no effect '" + name + "'");
}

void FeedbackPlayer::begin(size_t effect) {
    // A disabled player never runs its steps to the end.
    if (!isActiveAndEnabled()) return;
    // A replay starts over rather than stacking on itself.
    std::erase_if(running_, [&](Running& r) {
        if (r.effect != effect) return false;
        finish(r);
        return true;
    });
    const float now = Time::unscaledTime();
    // Steps share one start time; advance subtracts each step's own delay. Entries store indices
    // rather than pointers into the public effects list.
    for (size_t s = 0; s < effects[effect].steps.size(); ++s) running_.push_back({effect, s, now, {}, false});
    // Steps due at once act in this frame, before anything is drawn.
    lateUpdate();
}

void FeedbackPlayer::stop() {
    for (Running& r : running_) finish(r);
    running_.clear();
}

void FeedbackPlayer::lateUpdate() {
    const float now = Time::unscaledTime();
    std::erase_if(running_, [&](Running& r) { return !advance(r, now); });
}

// The player's own transform is used only when no target was named. A named target that is gone
// gives null, which ends the step.
Transform* FeedbackPlayer::targetOf(const FeedbackEffect::Step& step) const {
    if (!step.hasTarget) return &transform();
    GameObject* target = step.target.get();
    return target ? &target->transform() : nullptr;
}

bool FeedbackPlayer::advance(Running& r, float now) {
    // The effects list can change while steps run, so an entry whose step no longer exists is
    // dropped.
    if (r.effect >= effects.size() || r.step >= effects[r.effect].steps.size()) return false;
    const FeedbackEffect::Step& step = effects[r.effect].steps[r.step];
    // Time since the step's own start. Started at 10 with a delay of 0.05, at 10.02 this is -0.03,
    // so the step stays and waits.
    const float t = now - r.startedAt - step.delay;
    if (t < 0.0f) return true;
    if (!r.begun) {
        r.begun = true;
        if (step.kind == Kind::Flash) ScreenFlash::show(step.color, step.duration);
        if (step.kind == Kind::Sound) AudioSystem::current().playOneShot(step.clip, step.volume);
        // Flashes and sounds run on by themselves once started, so their entries go at once and a
        // later stop() does not touch them.
        if (step.kind == Kind::Flash || step.kind == Kind::Sound) return false;
    }
    Transform* target = targetOf(step);
    // Also catches a duration of 0, which must not reach the division below.
    if (!target || t >= step.duration) {
        finish(r);
        return false;
    }
    const float u = t / step.duration;
    if (step.kind == Kind::Shake) {
        const float phase = 2.0f * math::kPi * step.frequency * t;
        // Two sines of different speed keep the path off a straight line. With amount 0.3 and half
        // the time gone, each axis moves by at most 0.15.
        const Vec2 offset = Vec2(std::sin(phase), std::sin(phase * 1.37f + 1.7f)) * (step.amount * (1.0f - u));
        target->setLocalPosition(target->localPosition() + offset - r.applied);
        r.applied = offset;
    } else {
        // Growth is measured from the scale without the last growth, or it would compound each
        // frame. At scale 1 and amount 0.2 the peak, half-way through, is 1.2.
        const Vec2 base = target->localScale() - r.applied;
        const Vec2 grown = base * (step.amount * std::sin(math::kPi * u));
        target->setLocalScale(base + grown);
        r.applied = grown;
    }
    return true;
}

// Clears `applied` after taking it back, so a second call does nothing.
void FeedbackPlayer::finish(Running& r) {
    if (r.applied == Vec2() || r.effect >= effects.size() || r.step >= effects[r.effect].steps.size()) return;
    const FeedbackEffect::Step& step = effects[r.effect].steps[r.step];
    if (Transform* target = targetOf(step)) {
        if (step.kind == Kind::Shake) target->setLocalPosition(target->localPosition() - r.applied);
        if (step.kind == Kind::Punch) target->setLocalScale(target->localScale() - r.applied);
    }
    r.applied = {};
}

}  // namespace engine
