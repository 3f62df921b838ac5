#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so a zero slot means "no object".
std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
}
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

}  // namespace

Object::Object() {
    auto& table = slots();
    auto& free = freeSlots();
    if (free.empty()) {
        slot_ = uint32_t(table.size());
        table.push_back({});
    } else {
        slot_ = free.back();
        free.pop_back();
    }
    table[slot_].object = this;
    generation_ = table[slot_].generation;
}

Object::~Object() {
    auto& s = slots()[slot_];
    s.object = nullptr;
    ++s.generation;
    freeSlots().push_back(slot_);
}

Object* Object::lookup(uint32_t slot, uint32_t generation) {
    auto& table = slots();
    if (slot >= table.size()) return nullptr;
    const Slot& s = table[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
