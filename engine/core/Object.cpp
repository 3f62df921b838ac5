/*
 * Gives each object a table slot, reusing freed ones first, and retires it by raising its
 * generation.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    if (slots_.empty()) slots_.emplace_back();
    if (freeSlots_.empty()) {
        slot_ = uint32_t(slots_.size());
        slots_.emplace_back();
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot_].object = this;
    generation_ = slots_[slot_].generation;
}

Object::~Object() { releaseSlot(); }

void Object::releaseSlot() {
    // Makes the destructor's call harmless after an early release.
    if (slot_ == 0) return;
    Slot& s = slots_[slot_];
    s.object = nullptr;
    ++s.generation;
    freeSlots_.push_back(slot_);
    slot_ = 0;
}

}  // namespace engine
