/*
 * Keeps one process-wide generator behind the static draws, so the order of calls decides what
 * each caller gets. seed() restarts the sequence.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(uint64_t seed) {
    uint64_t s = seed;
    uint64_t a = splitmix(s), b = splitmix(s);
    state[0] = uint32_t(a);
    state[1] = uint32_t(a >> 32);
    state[2] = uint32_t(b);
    state[3] = uint32_t(b >> 32);
    // An all-zero state would stay zero forever, since next() only shifts, rotates, xors and
    // multiplies it.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t Random::next() {
    uint32_t result = rotl(state[1] * 5, 7) * 9;
    uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 11);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    // Scales the 32-bit draw by the span and keeps the high word: for range(-5, 5), a draw of
    // 0x80000000 gives 5, so the result is 0.
    return int(int64_t(lo) + int64_t((uint64_t(next()) * span) >> 32));
}

float Random::value() { return float(next() >> 8) / float((1u << 24) - 1); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace engine
