/*
 * Synthesises a clip by addition: render makes a silent buffer of the recipe's duration,
 * renderNote adds each note into it, and a last pass applies the clip gain and limits the result.
 * The notes of a layer share one Noise seeded from the clip name and layer index, so renders
 * repeat exactly while successive noise notes still differ.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small deterministic noise source (xorshift32).
class Noise {
public:
    // A zero state would stay zero through every xorshift step, so it is replaced.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x2545F491u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

uint32_t seedOf(const std::string& name, size_t layer) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ^ uint32_t(layer * 2654435761u);
}

// Expects phase in [0, 1). Noise returns the value drawn when the last cycle ended, so the note's
// frequency sets how often it changes.
float oscillator(SoundRecipe::Wave wave, double phase, float duty, float held) {
    switch (wave) {
        case SoundRecipe::Wave::Sine: return float(std::sin(kTwoPi * phase));
        case SoundRecipe::Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case SoundRecipe::Wave::Saw: return float(2.0 * phase - 1.0);
        case SoundRecipe::Wave::Triangle: return float(1.0 - 4.0 * std::fabs(phase - 0.5));
        case SoundRecipe::Wave::Noise: return held;
    }
    return 0.0f;
}

// Adds one note of a layer into out (wrapping past the end for loops).
void renderNote(const SoundRecipe::Layer& layer, const SoundRecipe::Note& note, Noise& noise, std::vector<float>& out,
                bool wrap, int sampleRate) {
    const double sr = sampleRate;
    const size_t first = size_t(std::lround(note.start * sr));
    const size_t count = size_t(std::ceil((note.length + layer.envelope.release) * sr));
    const bool sliding = layer.slide != 1.0f;
    const bool sweeping = layer.cutoffEnd != layer.cutoff;
    const double cutoffRatio = double(layer.cutoffEnd) / layer.cutoff;
    double phase = 0.0;
    float held = noise.next();
    float lowPassed = 0.0f;
    double alpha = 1.0 - std::exp(-kTwoPi * layer.cutoff / sr);
    for (size_t k = 0; k < count; ++k) {
        size_t index = first + k;
        if (index >= out.size()) {
            // In a loop of 44100 samples, index 44200 lands on 100, mixing the tail into the
            // start; a one-shot is cut off. The empty test also guards the modulo.
            if (!wrap || out.empty()) break;
            index %= out.size();
        }
        const double t = double(k) / sr;
        // Stops at 1 when the note ends, so pitch and cutoff hold their final values through the
        // release.
        const double u = std::min(1.0, t / note.length);
        double freq = sliding ? note.freq * std::pow(double(layer.slide), u) : note.freq;
        if (layer.vibratoDepth > 0) freq *= 1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
        // Accumulated rather than computed from t, so a changing frequency bends the wave without
        // jumps.
        phase += freq / sr;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            held = noise.next();
        }
        float x = oscillator(layer.wave, phase, layer.duty, held);
        if (layer.filter != SoundRecipe::FilterType::None) {
            if (sweeping) alpha = 1.0 - std::exp(-kTwoPi * layer.cutoff * std::pow(cutoffRatio, u) / sr);
            lowPassed += float(alpha) * (x - lowPassed);
            // The high-pass is what the low-pass leaves over.
            x = layer.filter == SoundRecipe::FilterType::LowPass ? lowPassed : x - lowPassed;
        }
        out[index] += x * layer.gain * layer.envelope.at(float(t), note.length);
    }
}

}  // namespace

AudioClip Synth::render(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate;
    clip.loop = recipe.loop;
    clip.samples.assign(size_t(std::lround(recipe.duration() * sampleRate)), 0.0f);
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        Noise noise(seedOf(recipe.name, i));
        for (const auto& note : recipe.layers[i].notes)
            renderNote(recipe.layers[i], note, noise, clip.samples, recipe.loop, sampleRate);
    }
    // Clamped only after all layers are summed, as the sum may exceed full scale.
    for (float& s : clip.samples) s = std::clamp(s * recipe.gain, -1.0f, 1.0f);
    return clip;
}

}  // namespace engine
