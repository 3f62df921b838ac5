// Recipes become clips of the right length and pitch; the shipped sounds
// all load, sound, and loop where they should; bad recipes are reported
// one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"

namespace {

using engine::AudioClip;

// Parses and renders in one go. A recipe that does not parse fails the expectation and yields an
// empty clip, so the calling test goes on and does not read through an empty result.
AudioClip render(const char* recipeJson) {
    std::string error;
    auto recipe = engine::SoundRecipe::parse("test", nlohmann::json::parse(recipeJson), error);
    EXPECT_TRUE(recipe) << error;
    return recipe ? engine::Synth::render(*recipe) : AudioClip{};
}

// Loudest absolute sample in [from, to). The default end is the largest size_t, which is cut down
// to the clip's size, so leaving both out covers the whole clip; an empty range gives 0.
float peak(const AudioClip& clip, size_t from = 0, size_t to = ~size_t(0)) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, clip.samples.size()); ++i) p = std::max(p, std::fabs(clip.samples[i]));
    return p;
}

struct LengthCase {
    const char* name;
    const char* recipe;
    // Expected length in samples, at 44100 a second.
    size_t samples;
};

class ClipLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ClipLength, MatchesTheRecipeAndSounds) {
    AudioClip clip = render(GetParam().recipe);
    EXPECT_EQ(clip.samples.size(), GetParam().samples);
    // The right length alone could be silence, so the clip must be heard too.
    EXPECT_GT(peak(clip), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, ClipLength,
    ::testing::Values(
        // Note plus its release.
        LengthCase{"OneNote", R"({"layers": [{"wave": "sine", "length": 0.5, "envelope": {"release": 0.1}}]})", 26460},
        // The latest tail decides.
        LengthCase{"LayersWithStart",
                   R"({"layers": [{"wave": "square", "length": 0.1},
                                  {"wave": "saw", "start": 0.25, "length": 0.5}]})",
                   33957},
        // Steps of 60 / 120 / 2 = 0.25 s; rests count, tails wrap.
        LengthCase{"LoopedSequence",
                   R"({"loop": true, "tempo": 120, "stepsPerBeat": 2,
                       "layers": [{"wave": "triangle", "notes": "C4 . E4:2 | .", "envelope": {"release": 0.3}}]})",
                   55125},
        LengthCase{"GivenLength", R"({"length": 2, "layers": [{"wave": "noise", "freq": 30000, "length": 0.5}]})",
                   88200}),
    [](const auto& info) { return std::string(info.param.name); });

// Rising zero crossings of the whole clip, as a frequency.
double measuredFrequency(const AudioClip& clip) {
    int rises = 0;
    // A plain wave goes from below zero to zero or above once per cycle, so the rises divided by
    // the seconds are its frequency. The first sample has none before it, so a rise at the very
    // start is not counted.
    for (size_t i = 1; i < clip.samples.size(); ++i) rises += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    return rises / clip.length();
}

TEST(Synth, NotesHaveTheirPitch) {
    // The clip is one second long, so the count is a whole number while C5 is 523.25, and a cycle
    // may be lost at the edges. The tolerance of 1.5 Hz covers both and is still far below a
    // semitone, about 7 Hz at the lowest note here.
    const std::pair<const char*, double> notes[] = {{"A4", 440.0}, {"C5", 523.25}, {"F#3", 185.0}, {"Bb2", 116.54}};
    for (const auto& [note, hertz] : notes) {
        // One second of the note as a loop, so no tail is cut off.
        std::string recipe =
            std::string(R"({"loop": true, "tempo": 60, "stepsPerBeat": 1, "layers": [{"wave": "sine", "notes": ")") +
            note + R"("}]})";
        EXPECT_NEAR(measuredFrequency(render(recipe.c_str())), hertz, 1.5) << note;
    }
}

TEST(Synth, LoopTailsWrapToTheStart) {
    AudioClip clip = render(R"({"loop": true, "tempo": 60, "stepsPerBeat": 4,
                                "layers": [{"wave": "square", "notes": ". . . A4", "envelope": {"release": 0.2}}]})");
    // The note starts at 0.75 s of 1 s; its 0.2 s release wraps.
    EXPECT_GT(peak(clip, 0, 4410), 0.2f) << "the last note's release sounds at the start";
    // From 0.2 s (8820) to 0.75 s (33075). The samples have to be exactly 0 there: nothing else
    // may leak into the rests.
    EXPECT_EQ(peak(clip, 8820, 33075), 0.0f) << "silence from the end of the release until the note";
}

// Noise is the wave at risk here: the two renders are compared sample for sample, so it must not
// depend on a seed or state that changes between calls.
TEST(Synth, SameRecipeSameSamples) {
    const char* recipe = R"({"layers": [{"wave": "noise", "freq": 4000, "freqEnd": 200, "length": 0.3,
                                         "filter": {"type": "lowpass", "cutoff": 3000, "cutoffEnd": 200}}]})";
    EXPECT_EQ(render(recipe).samples, render(recipe).samples);
}

TEST(Synth, ShippedSoundsAllLoadAndSound) {
    sdtest::ErrorLines errors;
    engine::AudioSystem audio;
    EXPECT_TRUE(audio.loadSounds(SD_SOURCE_DIR "/content"));
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    const char* const oneShots[] = {"rifle", "pistol",  "sniper", "shotgun", "rocket", "explosion", "punch",
                                    "hit",   "thunder", "splash", "laser",   "pickup", "click",     "death"};
    // clip() makes the samples when asked, so each sound is really rendered here without a device.
    // The length bounds catch a clip that is nearly empty or has a tail that runs on.
    for (const char* name : oneShots) {
        const AudioClip* clip = audio.clip(name);
        // Stops the test on a missing sound, since the lines below read through the pointer.
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->loop) << name;
        EXPECT_GT(clip->length(), 0.02) << name;
        EXPECT_LT(clip->length(), 5.0) << name;
        EXPECT_GT(peak(*clip), 0.3f) << name;
    }
    for (const char* name : {"saw", "music"}) {
        const AudioClip* clip = audio.clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(clip->loop) << name;
        EXPECT_GT(peak(*clip), 0.3f) << name;
    }
    EXPECT_GT(audio.clip("music")->length(), 8.0) << "a tune, not a jingle";
}

TEST(Synth, WithoutADeviceClipsAreKnownButNotSynthesised) {
    engine::AudioSystem audio;
    ASSERT_TRUE(audio.loadSounds(SD_SOURCE_DIR "/content"));
    for (const char* name : {"music", "rifle", "click"}) {
        const engine::AudioSystem::ClipId id = audio.findClip(name);
        ASSERT_NE(id, engine::AudioSystem::kNoClip) << name;
        EXPECT_FALSE(audio.hasSamples(id)) << name << ": nothing could hear it";
        // Read before clip() below makes the samples. Asked afterwards, it could simply be the
        // length of the finished clip, and the comparison would prove little.
        const double length = audio.clipLength(id);
        // Asking for the clip itself makes its samples, which the next check on hasSamples() sees.
        const AudioClip* made = audio.clip(name);
        ASSERT_TRUE(made) << name;
        EXPECT_TRUE(audio.hasSamples(id)) << name;
        EXPECT_DOUBLE_EQ(length, made->length()) << name << ": the length known up front is the made one";
    }
}

struct BadRecipe {
    const char* name;
    const char* recipe;
    // Path of the faulty field, which the error line has to give right after the file name.
    const char* where;
};

class BrokenRecipe : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BrokenRecipe, IsOneErrorLineAndTheOtherClipsLoad) {
    sdtest::ErrorLines errors;
    engine::AudioSystem audio;
    // The recipe under test sits between two good ones in the same text, so a loader that gives up
    // at the first fault would lose a neighbour.
    const std::string text =
        std::string(R"({"clips": {"good": {"layers": [{"wave": "sine", "length": 0.1}]}, "bad": )") +
        GetParam().recipe + R"(, "fine": {"layers": [{"wave": "saw", "length": 0.1}]}}})";
    // False means that something was wrong, not that nothing was loaded: the two good clips are
    // there below.
    EXPECT_FALSE(audio.loadSoundsText(text, "sounds.json"));
    ASSERT_EQ(errors.lines.size(), 1u);
    // rfind() with position 0 looks at the start alone, so this asks whether the line begins with
    // the file and the path. The wording after that is free.
    EXPECT_EQ(errors.lines[0].rfind(std::string("sounds.json: ") + GetParam().where, 0), 0u) << errors.lines[0];
    EXPECT_TRUE(audio.clip("good"));
    EXPECT_TRUE(audio.clip("fine"));
}

// Each path names the innermost field at fault. Notes together with a length are reported on the
// layer, as the fault is the pair and not one of the fields.
INSTANTIATE_TEST_SUITE_P(
    Problems, BrokenRecipe,
    ::testing::Values(
        BadRecipe{"UnknownWave", R"({"layers": [{"wave": "organ", "length": 0.1}]})", "clips.bad.layers[0].wave"},
        BadRecipe{"NotANote", R"({"layers": [{"wave": "sine", "notes": "C4 H4"}]})", "clips.bad.layers[0].notes"},
        BadRecipe{"BadStepCount", R"({"layers": [{"wave": "sine", "notes": "C4:0"}]})", "clips.bad.layers[0].notes"},
        BadRecipe{"NotesAndLength", R"({"layers": [{"wave": "sine", "notes": "C4", "length": 1}]})",
                  "clips.bad.layers[0]"},
        BadRecipe{"NoLength", R"({"layers": [{"wave": "sine"}]})", "clips.bad.layers[0].length"},
        BadRecipe{"NegativeGain", R"({"gain": -1, "layers": [{"wave": "sine", "length": 0.1}]})", "clips.bad.gain"},
        BadRecipe{"BadFilter", R"({"layers": [{"wave": "sine", "length": 0.1, "filter": {"type": "bandpass"}}]})",
                  "clips.bad.layers[0].filter.type"},
        BadRecipe{"NoLayers", R"({"layers": []})", "clips.bad.layers"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that is not JSON at all also ends in one logged line and a false result, not in an
// exception that reaches the caller.
TEST(Synth, UnreadableSoundsFileIsOneErrorLine) {
    sdtest::ErrorLines errors;
    engine::AudioSystem audio;
    EXPECT_FALSE(audio.loadSoundsText("{ nope", "sounds.json"));
    EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
