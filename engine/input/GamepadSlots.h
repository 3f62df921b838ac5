#pragma once

namespace engine {

// Which SDL game controller belongs to which local player: the first pad
// plugged in is player 1's, the next player 2's; an unplugged pad frees
// its player's slot for the next one.
class GamepadSlots {
public:
    static constexpr int kPlayers = 2;

    GamepadSlots() = default;
    // Closes the pads, and SDL's game-controller support if it started it.
    ~GamepadSlots();
    GamepadSlots(const GamepadSlots&) = delete;
    GamepadSlots& operator=(const GamepadSlots&) = delete;

    // Starts SDL's game-controller support if needed and opens every pad
    // already plugged in.
    void openAll();
    // Opens the pad at an SDL device index for the first free player:
    // that player, or 0.
    int open(int deviceIndex);
    // Closes the pad of an SDL joystick instance: its player, or 0.
    int close(int instance);
    int playerOf(int instance) const;
    bool has(int player) const { return player >= 1 && player <= kPlayers && instance_[player - 1] >= 0; }

private:
    int instance_[kPlayers] = {-1, -1};
    bool ownsSubsystem_ = false;
};

}  // namespace engine
