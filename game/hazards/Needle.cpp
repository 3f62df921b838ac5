/*
 * Bobs its object on a sine wave around the position it had at start, writing the transform
 * directly on every update.
 */
#include "game/hazards/Needle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "game/hazards/SineBob.h"

namespace {

constexpr float kMinFrequency = 0.5f;
constexpr float kMaxFrequency = 1.0f;

}  // namespace

const bool Needle::registered_ = [] {
    engine::registerComponent<Needle>("Needle")
        .field("range", &Needle::range)
        .field("frequency", &Needle::frequency)
        .field("posOffset", &Needle::posOffset)
        .field("tempPos", &Needle::tempPos);
    return true;
}();

void Needle::start() {
    posOffset = transform().position();
    // Replaces any configured frequency with a draw between 0.5 and 1.
    frequency = engine::Random::range(kMinFrequency, kMaxFrequency);
}

void Needle::update() {
    // Computed from the fixed starting position, not the current one, so the motion can't drift.
    tempPos = SineBob::at(posOffset, range, frequency);
    transform().setPosition(tempPos);
}
