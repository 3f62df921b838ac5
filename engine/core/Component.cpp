/*
 * Forwards a component's enabling, routines and delayed calls to the runtime of its game object,
 * passing the component itself as owner where the runtime needs one. The component keeps only its
 * flags here, and gameObject_ must be set before anything is forwarded.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake only the flag is stored; the runtime is asked to refresh the component only
    // once it has woken.
    if (awoken_) gameObject_->runtime().refreshLive(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
    return gameObject_->runtime().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle handle) { gameObject_->runtime().stopRoutine(handle); }
void Component::stopAllRoutines() { gameObject_->runtime().stopRoutines(*this); }

void Component::invoke(std::string_view operation, float delaySeconds) {
    // The zero interval is what sets a single call apart, since invokeRepeating goes through the
    // same runtime function.
    gameObject_->runtime().invoke(*this, operation, delaySeconds, 0.0f);
}
void Component::invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
    gameObject_->runtime().invoke(*this, operation, delaySeconds, repeatSeconds);
}
void Component::cancelInvoke(std::string_view operation) { gameObject_->runtime().cancelInvoke(*this, operation); }
void Component::cancelAllInvokes() { gameObject_->runtime().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view operation) const {
    return gameObject_->runtime().isInvoking(*this, operation);
}

}  // namespace engine
