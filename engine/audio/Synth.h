#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

// Renders sound recipes: oscillators (sine, square with duty, saw,
// triangle, sample-and-hold noise), exponential pitch and cutoff slides,
// one-pole low/high-pass filters, envelopes and layer mixing. The same
// recipe always gives the same samples.
class Synth {
public:
    static constexpr int kSampleRate = 44100;
    static AudioClip render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
};

}  // namespace engine
