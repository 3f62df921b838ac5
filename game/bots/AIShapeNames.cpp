/*
 * Answers from the ring when slot, generation and current object name all match; otherwise it
 * classifies the name and stores the result over the entry filled longest ago.
 */
#include "game/bots/AIShapeNames.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/bots/AINames.h"

uint32_t AIShapeNames::kinds(const engine::Collider2D* shape) {
    if (!shape) return 0;
    const std::string& name = shape->gameObject().name();
    for (const Entry& e : entries_) {
        if (e.slot == shape->slot() && e.generation == shape->generation() && e.name == name) return e.kinds;
    }
    Entry& e = entries_[next_];
    // Wraps from 15 back to 0.
    next_ = (next_ + 1) % kSize;
    e.slot = shape->slot();
    e.generation = shape->generation();
    e.name = name;
    e.kinds = AINames::kindsOf(name);
    return e.kinds;
}
