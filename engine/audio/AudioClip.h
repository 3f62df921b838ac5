#pragma once
#include <string>
#include <vector>

namespace engine {

// A sound made at start from a recipe: mono samples in -1..1.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // Made to repeat seamlessly (tails wrap to the start).
    bool loop = false;

    double length() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine
