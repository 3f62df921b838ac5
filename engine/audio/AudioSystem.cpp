#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/StderrCapture.h"

namespace engine {
namespace {
AudioSystem* gCurrent = nullptr;
constexpr int kChannels = 32;
}  // namespace

struct AudioSystem::Loaded {
    AudioClip clip;
    std::vector<Uint8> pcm;  // the clip in the device's format
    Mix_Chunk* chunk = nullptr;
};

AudioSystem::AudioSystem() : AudioSystem(Silent{}) { gCurrent = this; }

AudioSystem::AudioSystem(Silent) {}

AudioSystem::~AudioSystem() {
    if (gCurrent == this) gCurrent = nullptr;
    closeDevice();
}

AudioSystem& AudioSystem::current() {
    if (gCurrent) return *gCurrent;
    static AudioSystem silent{Silent{}};
    return silent;
}

// ---- device ----

namespace {
void logLines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) Log::info(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
}
}  // namespace

bool AudioSystem::openDevice() {
    if (device_) return true;
    // The audio libraries print their probe of every driver to standard
    // error; that belongs in the log file, not on the player's terminal.
    StderrCapture probe;
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const std::string problem = opened ? std::string() : SDL_GetError();
    const bool mixing = opened && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    const std::string mixProblem = opened && !mixing ? Mix_GetError() : std::string();
    logLines(probe.finish());
    if (!opened) {
        Log::info("no audio device (" + problem + "): the game is silent");
        return false;
    }
    if (!mixing) {
        Log::info("no audio output (" + mixProblem + "): the game is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    channelSerial_.assign(kChannels, 0);
    device_ = true;
    setMasterVolume(masterVolume_);
    for (auto& c : clips_) makeChunk(*c);
    return true;
}

void AudioSystem::closeDevice() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    for (auto& c : clips_) {
        Mix_FreeChunk(c->chunk);
        c->chunk = nullptr;
        c->pcm.clear();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = false;
}

void AudioSystem::makeChunk(Loaded& loaded) {
    const AudioClip& clip = loaded.clip;
    if (clip.samples.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, deviceFormat_, Uint8(deviceChannels_), deviceRate_) <
        0) {
        Log::error("sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError());
        return;
    }
    const size_t bytes = clip.samples.size() * sizeof(float);
    loaded.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::copy_n(reinterpret_cast<const Uint8*>(clip.samples.data()), bytes, loaded.pcm.data());
    cvt.buf = loaded.pcm.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::error("sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError());
        return;
    }
    loaded.pcm.resize(size_t(cvt.len_cvt));
    loaded.chunk = Mix_QuickLoad_RAW(loaded.pcm.data(), Uint32(loaded.pcm.size()));
}

// ---- clips ----

bool AudioSystem::loadSounds(const std::string& contentDir) {
    const std::string path = contentDir + "/sounds.json";
    std::string text;
    std::string problem;
    if (!FileReader::readText(path, text, problem)) {
        Log::error(path + ": cannot be read; there are no sounds");
        return false;
    }
    return loadSoundsText(text, path);
}

bool AudioSystem::loadSoundsText(std::string_view text, std::string_view source) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_object()) {
        Log::error(std::string(source) + ": expected JSON with an object \"clips\" of sound recipes");
        return false;
    }
    bool allMade = true;
    for (const auto& [name, recipeJson] : root["clips"].items()) {
        std::string error;
        auto recipe = SoundRecipe::parse(name, recipeJson, error);
        if (!recipe) {
            Log::error(std::string(source) + ": " + error);
            allMade = false;
            continue;
        }
        addClip(Synth::render(*recipe));
    }
    return allMade;
}

void AudioSystem::addClip(AudioClip clip) {
    auto loaded = std::make_unique<Loaded>();
    loaded->clip = std::move(clip);
    if (device_) makeChunk(*loaded);
    auto same =
        std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->clip.name == loaded->clip.name; });
    if (same == clips_.end()) {
        clips_.push_back(std::move(loaded));
        return;
    }
    // Nothing may still play the old samples.
    if (device_ && (*same)->chunk) {
        for (int ch = 0; ch < kChannels; ++ch) {
            if (Mix_GetChunk(ch) == (*same)->chunk) Mix_HaltChannel(ch);
        }
        Mix_FreeChunk((*same)->chunk);
    }
    *same = std::move(loaded);
}

const AudioClip* AudioSystem::clip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->clip.name == name) return &c->clip;
    }
    reportOnce("no sound named '" + std::string(name) + "'");
    return nullptr;
}

// ---- voices ----

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_MasterVolume(int(std::lround(masterVolume_ * MIX_MAX_VOLUME)));
}

AudioSystem::Voice AudioSystem::play(const AudioClip& clip, float volume, bool loop) {
    if (!device_) return {};
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return &c->clip == &clip; });
    if (it == clips_.end() || !(*it)->chunk) return {};
    const int channel = Mix_PlayChannel(-1, (*it)->chunk, loop ? -1 : 0);
    if (channel < 0) return {};  // every channel is busy: this sound is dropped
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelSerial_[size_t(channel)] = ++lastSerial_;
    return {channel, lastSerial_};
}

void AudioSystem::playOneShot(std::string_view name, float volume) {
    if (const AudioClip* c = clip(name)) play(*c, volume, false);
}

bool AudioSystem::owns(Voice voice) const {
    return device_ && voice.channel >= 0 && voice.channel < kChannels &&
           channelSerial_[size_t(voice.channel)] == voice.serial;
}

void AudioSystem::stop(Voice voice) {
    if (owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioSystem::pause(Voice voice) {
    if (owns(voice)) Mix_Pause(voice.channel);
}

void AudioSystem::resume(Voice voice) {
    if (owns(voice)) Mix_Resume(voice.channel);
}

void AudioSystem::reportOnce(const std::string& problem) const {
    if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
    reported_.push_back(problem);
    Log::error(problem);
}

}  // namespace engine
