#pragma once
#include <cstdint>

namespace engine {

// A small generator of its own (xorshift32) for draws that only change how
// things look (particles, paint): they take no numbers from the game's
// Random, so a run that draws nothing plays the same match as one that does.
class RandomStream {
public:
    explicit RandomStream(uint32_t seed) : state_(seed | 1u) {}
    // Draw in [0, 1).
    float value() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1u << 24);
    }
    // Draw in [lo, hi].
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }
    // Draw in [lo, hi); returns lo when hi <= lo.
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(value() * float(hi - lo)); }

private:
    uint32_t state_;
};

}  // namespace engine
