#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// How to make one clip: layers of simple voices mixed together. A layer
// plays one note (a sound effect: "freq" sliding to "freqEnd" over
// "length" seconds from "start"), or a sequence in "notes":
//   "E5:2 A5 . G5 x"   pitch with an optional length in steps, "." a rest,
//   "x" the layer's own "freq" (drums); "|" may separate bars.
// Steps last 60 / tempo / stepsPerBeat seconds (clip "tempo",
// "stepsPerBeat"). A clip lasts "length" seconds if given; otherwise a loop
// lasts its longest sequence and a one-shot until its last tail fades.
struct SoundRecipe {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    enum class FilterType { None, LowPass, HighPass };

    // Gain over one note: rise, fall to the sustain level, hold while the
    // note lasts, then fade out after it.
    struct Envelope {
        float attack = 0.002f;
        float decay = 0.0f;
        float sustain = 1.0f;
        float release = 0.02f;
        float at(float t, float noteLength) const;
    };
    struct Note {
        float start = 0.0f;
        float length = 0.0f;
        float freq = 0.0f;
    };
    struct Layer {
        Wave wave = Wave::Sine;
        float freq = 440.0f;
        // End of the pitch slide as a ratio of the start pitch.
        float slide = 1.0f;
        float duty = 0.5f;
        float gain = 1.0f;
        float vibratoRate = 0.0f;
        float vibratoDepth = 0.0f;
        FilterType filter = FilterType::None;
        float cutoff = 20000.0f;
        float cutoffEnd = 20000.0f;
        Envelope envelope;
        std::vector<Note> notes;
        // When the sequence ends, rests included (0 for a single note).
        float sequenceEnd = 0.0f;
    };

    std::string name;
    bool loop = false;
    float gain = 1.0f;
    float length = 0.0f;  // 0: from the layers
    std::vector<Layer> layers;

    // Length the clip gets: the given one, or the one its layers need.
    float duration() const;

    // The recipe, or nothing with `error` naming the field and problem.
    static std::optional<SoundRecipe> parse(const std::string& name, const nlohmann::json& j, std::string& error);
};

}  // namespace engine
