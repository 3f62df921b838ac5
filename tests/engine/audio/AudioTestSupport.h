#pragma once
// Helpers for the audio tests: plain clips.
#include <string>

#include "../input/ErrorLines.h"
#include "engine/audio/AudioClip.h"

namespace sdtest {

// A clip of seconds of a loud square wave.
inline engine::AudioClip squareClip(const std::string& name, double seconds, bool loop = false) {
    engine::AudioClip clip;
    clip.name = name;
    clip.loop = loop;
    clip.samples.resize(size_t(seconds * clip.sampleRate));
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 50) % 2 ? 0.5f : -0.5f;
    return clip;
}

}  // namespace sdtest
