/*
 * Turns a player number or control reference into the stored state that the input code reads and
 * writes. Players count from 1, so each lookup subtracts one; callers must check the range first.
 */
#include "engine/input/InputDevices.h"

namespace engine {

// Names and states grow together, so one index serves both. Nothing here removes an entry, which
// keeps indices held by bindings and queued input valid.
uint16_t InputDevices::virtualIndex(int player, std::string_view name) {
    int found = findVirtual(player, name);
    if (found >= 0) return uint16_t(found);
    VirtualTable& t = virtuals_[size_t(player - 1)];
    t.names.emplace_back(name);
    t.states.emplace_back();
    return uint16_t(t.names.size() - 1);
}

int InputDevices::findVirtual(int player, std::string_view name) const {
    const VirtualTable& t = virtuals_[size_t(player - 1)];
    for (size_t i = 0; i < t.names.size(); ++i) {
        if (t.names[i] == name) return int(i);
    }
    return -1;
}

const ControlState& InputDevices::state(int player, ControlRef ref) const {
    static const ControlState kRest;
    switch (ref.source) {
        case ControlRef::Source::Key: return keys_[ref.index];
        case ControlRef::Source::Pad: return pad(player).control(GamepadControl(ref.index));
        case ControlRef::Source::Virtual: return virtualControl(player, ref.index);
        case ControlRef::Source::None: break;
    }
    return kRest;
}

void InputDevices::releaseKeys(uint64_t frame) {
    for (ControlState& k : keys_) k.set({}, frame);
}

}  // namespace engine
