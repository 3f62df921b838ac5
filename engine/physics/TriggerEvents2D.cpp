/*
 * Counts the matching shapes inside the trigger and fires an event only when that count rises from
 * zero or returns to it; the fields are registered by name during static initialization.
 */
#include "engine/physics/TriggerEvents2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

const bool TriggerEvents2D::registered_ = [] {
    registerComponent<TriggerEvents2D>("TriggerEvents2D")
        .field("tag", &TriggerEvents2D::tag)
        .field("onEnter", &TriggerEvents2D::onEnter)
        .field("onExit", &TriggerEvents2D::onExit);
    return true;
}();

bool TriggerEvents2D::counts(const Collider2D& other) const {
    return tag.empty() || other.gameObject().compareTag(tag);
}

void TriggerEvents2D::onTriggerEnter2D(Collider2D& other) {
    if (counts(other) && ++inside_ == 1) onEnter.invoke();
}

void TriggerEvents2D::onTriggerExit2D(Collider2D& other) {
    // An exit with no counted entry leaves the count at zero and fires nothing.
    if (counts(other) && inside_ > 0 && --inside_ == 0) onExit.invoke();
}

}  // namespace engine
