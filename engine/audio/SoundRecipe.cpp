/*
 * Turns the JSON of one clip into a checked SoundRecipe and works out its envelope gain and total
 * duration. SoundRecipe::parse reads the clip's own fields, derives the step time from the tempo
 * and passes it to parseLayer for each layer, which reads the wave, filter, envelope and notes.
 * The helpers pass down a dotted path, so a RecipeError raised at any depth names its field; parse
 * catches it and returns nothing.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parse() turns it into the error line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets parseWave end on this call without returning a value.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw RecipeError(where + ": " + what); }

constexpr float kNoLimit = std::numeric_limits<float>::max();

// A missing key gives the fallback without a range check, so a fallback may lie outside min and
// max.
float number(const json& obj, const char* key, float fallback, const std::string& where, float min = -kNoLimit,
             float max = kNoLimit) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) fail(where + "." + key, "expected a number");
    float f = v.get<float>();
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(f >= min && f <= max)) {
        std::ostringstream range;
        range << "must be between " << min << " and " << max;
        fail(where + "." + key, range.str());
    }
    return f;
}

// The key must exist, since operator[] on a const json cannot insert a missing one; parseLayer
// checks contains first.
const json& object(const json& obj, const char* key, const std::string& where) {
    const json& v = obj[key];
    if (!v.is_object()) fail(where + "." + key, "expected an object");
    return v;
}

SoundRecipe::Wave parseWave(const json& layer, const std::string& where) {
    static const std::pair<const char*, SoundRecipe::Wave> kWaves[] = {{"sine", SoundRecipe::Wave::Sine},
                                                                       {"square", SoundRecipe::Wave::Square},
                                                                       {"saw", SoundRecipe::Wave::Saw},
                                                                       {"triangle", SoundRecipe::Wave::Triangle},
                                                                       {"noise", SoundRecipe::Wave::Noise}};
    if (layer.contains("wave") && layer["wave"].is_string()) {
        for (const auto& [name, wave] : kWaves) {
            if (layer["wave"] == name) return wave;
        }
    }
    fail(where + ".wave", "expected sine, square, saw, triangle or noise");
}

SoundRecipe::Envelope parseEnvelope(const json& j, const std::string& where) {
    SoundRecipe::Envelope e;
    e.attack = number(j, "attack", e.attack, where, 0, 10);
    e.decay = number(j, "decay", e.decay, where, 0, 10);
    e.sustain = number(j, "sustain", e.sustain, where, 0, 1);
    e.release = number(j, "release", e.release, where, 0, 10);
    return e;
}

void parseFilter(const json& j, SoundRecipe::Layer& layer, const std::string& where) {
    if (j["type"] == "lowpass") {
        layer.filter = SoundRecipe::FilterType::LowPass;
    } else if (j["type"] == "highpass") {
        layer.filter = SoundRecipe::FilterType::HighPass;
    } else {
        fail(where + ".type", "expected lowpass or highpass");
    }
    layer.cutoff = number(j, "cutoff", layer.cutoff, where, 10, 22050);
    // The fallback is the cutoff just read, so this must come second; without cutoffEnd the two
    // are equal and the filter does not sweep.
    layer.cutoffEnd = number(j, "cutoffEnd", layer.cutoff, where, 10, 22050);
}

// "C4", "F#3", "Bb5" as a frequency in hertz, or 0 when it is no pitch.
float pitchFrequency(std::string_view token) {
    static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0.0f;
    int semitone = kSemitones[token[0] - 'A'];
    size_t i = 1;
    if (token[i] == '#' || token[i] == 'b') {
        semitone += token[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit must remain, so C10 or C-1 is no pitch.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '9') return 0.0f;
    // MIDI numbering with C4 at 60: A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz, and Bb5 gives 72
    // + 10 = 82, about 932 Hz.
    int midi = (token[i] - '0' + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

void parseNotes(SoundRecipe::Layer& layer, const std::string& text, float start, float step, const std::string& where) {
    std::istringstream tokens(text);
    std::string token;
    float at = start;
    while (tokens >> token) {
        if (token == "|") continue;
        const size_t colon = token.find(':');
        const std::string head = token.substr(0, colon);
        float steps = 1.0f;
        if (colon != std::string::npos) {
            char* end = nullptr;
            steps = std::strtof(token.c_str() + colon + 1, &end);
            // An empty length, as in "C4:", converts to 0 and so fails here along with negative
            // lengths and trailing text.
            if (*end != '\0' || !(steps > 0)) fail(where + ".notes", "bad length in '" + token + "'");
        }
        const float length = steps * step;
        if (head != ".") {
            const float freq = head == "x" ? layer.freq : pitchFrequency(head);
            if (freq <= 0) fail(where + ".notes", "'" + head + "' is not a note (C4, F#3, Bb5, x or .)");
            layer.notes.push_back({at, length, freq});
        }
        at += length;
    }
    // Counts the start offset and trailing rests, so a loop keeps its silent ending.
    layer.sequenceEnd = at;
    // Text of rests alone is refused, so a parsed layer has at least one note, which duration
    // needs for back().
    if (layer.notes.empty()) fail(where + ".notes", "no notes");
}

SoundRecipe::Layer parseLayer(const json& j, float step, const std::string& where) {
    if (!j.is_object()) fail(where, "expected a layer object");
    SoundRecipe::Layer layer;
    layer.wave = parseWave(j, where);
    layer.freq = number(j, "freq", layer.freq, where, 1, 100000);
    // A ratio applies equally to each note of a sequence: freq 440 with freqEnd 220 gives 0.5, and
    // without freqEnd it is exactly 1, which renders as no slide.
    layer.slide = number(j, "freqEnd", layer.freq, where, 1, 100000) / layer.freq;
    layer.duty = number(j, "duty", layer.duty, where, 0.01f, 0.99f);
    layer.gain = number(j, "gain", layer.gain, where, 0, 4);
    if (j.contains("vibrato")) {
        const json& v = object(j, "vibrato", where);
        layer.vibratoRate = number(v, "rate", 5, where + ".vibrato", 0, 100);
        layer.vibratoDepth = number(v, "depth", 0.01f, where + ".vibrato", 0, 1);
    }
    if (j.contains("filter")) parseFilter(object(j, "filter", where), layer, where + ".filter");
    if (j.contains("envelope")) layer.envelope = parseEnvelope(object(j, "envelope", where), where + ".envelope");
    const float start = number(j, "start", 0, where, 0, 600);
    if (j.contains("notes")) {
        if (!j["notes"].is_string()) fail(where + ".notes", "expected a text of notes");
        if (j.contains("length")) fail(where, "a layer has either \"notes\" or \"length\"");
        parseNotes(layer, j["notes"].get<std::string>(), start, step, where);
    } else {
        layer.notes.push_back({start, number(j, "length", 0, where, 0.001f, 600), layer.freq});
        // Catches the missing key, whose fallback of 0 passes number unchecked; a given length
        // below 0.001 has already failed there.
        if (layer.notes[0].length <= 0) fail(where + ".length", "a single-note layer needs a length in seconds");
    }
    return layer;
}

}  // namespace

// With attack 0.1, decay 0.2 and sustain 0.5, the held level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 =
// 0.75. A zero attack or decay is never divided by, because its branch cannot be taken for s >= 0.
float SoundRecipe::Envelope::at(float t, float noteLength) const {
    auto held = [this](float s) {
        if (s < attack) return s / attack;
        if (s < attack + decay) return 1.0f - (1.0f - sustain) * (s - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0.0f;
    if (t <= noteLength) return held(t);
    if (release <= 0 || t >= noteLength + release) return 0.0f;
    // Fades from the level reached at the note's end, not from sustain, so a note cut short during
    // its attack does not jump.
    return held(noteLength) * (1.0f - (t - noteLength) / release);
}

// A loop leaves out the release, since the renderer wraps tails round to the start; a one-shot
// makes room for it. A 0.5 s note with release 0.02 thus lasts 0.5 looped and 0.52 otherwise.
float SoundRecipe::duration() const {
    if (length > 0) return length;
    float end = 0.0f;
    for (const Layer& layer : layers) {
        const Note& last = layer.notes.back();
        if (loop) {
            end = std::max(end, layer.sequenceEnd > 0 ? layer.sequenceEnd : last.start + last.length);
        } else {
            for (const Note& n : layer.notes) end = std::max(end, n.start + n.length + layer.envelope.release);
        }
    }
    return end;
}

std::optional<SoundRecipe> SoundRecipe::parse(const std::string& name, const json& j, std::string& error) {
    SoundRecipe recipe;
    recipe.name = name;
    const std::string where = "clips." + name;
    try {
        if (!j.is_object()) fail(where, "expected a clip object");
        // Checked first because value() throws the json library's own exception on a wrong type,
        // which the catch below does not take.
        if (j.contains("loop") && !j["loop"].is_boolean()) fail(where + ".loop", "expected true or false");
        recipe.loop = j.value("loop", false);
        recipe.gain = number(j, "gain", 1, where, 0, 4);
        recipe.length = number(j, "length", 0, where, 0, 600);
        const float tempo = number(j, "tempo", 120, where, 20, 400);
        const float stepsPerBeat = number(j, "stepsPerBeat", 2, where, 1, 16);
        // Tempo 120 with 2 steps per beat gives 60 / 120 / 2 = 0.25 seconds.
        const float step = 60.0f / tempo / stepsPerBeat;
        if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
            fail(where + ".layers", "expected a list of layers");
        for (size_t i = 0; i < j["layers"].size(); ++i)
            recipe.layers.push_back(parseLayer(j["layers"][i], step, where + ".layers[" + std::to_string(i) + "]"));
    } catch (const RecipeError& e) {
        error = e.what();
        return std::nullopt;
    }
    return recipe;
}

}  // namespace engine
