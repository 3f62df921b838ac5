#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlRef.h"
#include "engine/input/ControlState.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

// The state of every control the input system reads: the shared keyboard,
// and per local player a game pad and the named on-screen controls.
class InputDevices {
public:
    static constexpr int kPlayers = 2;

    ControlState& key(Key k) { return keys_[size_t(k.code)]; }
    const ControlState& key(Key k) const { return keys_[size_t(k.code)]; }
    Gamepad& pad(int player) { return pads_[size_t(player - 1)]; }
    const Gamepad& pad(int player) const { return pads_[size_t(player - 1)]; }
    // Index of the player's on-screen control of that name, added if new.
    uint16_t virtualIndex(int player, std::string_view name);
    // Index of an existing on-screen control, or -1.
    int findVirtual(int player, std::string_view name) const;
    std::string_view virtualName(int player, uint16_t index) const { return virtuals_[size_t(player - 1)].names[index]; }
    ControlState& virtualControl(int player, uint16_t index) { return virtuals_[size_t(player - 1)].states[index]; }
    const ControlState& virtualControl(int player, uint16_t index) const {
        return virtuals_[size_t(player - 1)].states[index];
    }

    const ControlState& state(int player, ControlRef ref) const;
    void releaseKeys(uint64_t frame);

private:
    struct VirtualTable {
        std::vector<std::string> names;
        std::vector<ControlState> states;
    };
    std::array<ControlState, Key::kCount> keys_{};
    std::array<Gamepad, kPlayers> pads_{};
    std::array<VirtualTable, kPlayers> virtuals_{};
};

}  // namespace engine
