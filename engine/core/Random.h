#pragma once
#include <cstdint>

namespace engine {

// The game's random draws. Integer ranges take the lower bound and exclude
// the upper one; float ranges include both ends. One seedable generator
// (xoshiro128**) so a seed replays the same match on every platform.
class Random {
public:
    static void seed(uint64_t seed);
    // Draw in [lo, hi); returns lo when hi <= lo.
    static int range(int lo, int hi);
    // Draw in [lo, hi].
    static float range(float lo, float hi);
    // Draw in [0, 1].
    static float value();

private:
    static uint32_t next();
};

}  // namespace engine
