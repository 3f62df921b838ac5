/*
 * Keeps the sound clips and plays them through SDL_mixer. Loading stores a record per clip, and
 * with a device open a worker thread renders and converts them ahead of use; a clip played earlier
 * than that is made on the spot. Sounds asked for while a device is still expected are held and
 * begin when it opens. The clip list changes only while the worker is stopped, and a Voice pairs a
 * channel with a serial so that an old handle cannot reach a newer sound.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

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

// Lives behind a unique_ptr so its address holds while the list grows: the worker keeps pointers
// to these records. `chunk` plays straight out of `pcm`, so `pcm` must not change or go while the
// chunk is in use.
struct AudioSystem::Loaded {
    std::string name;
    bool loop = false;
    double length = 0.0;
    // Null for clips given as samples.
    std::unique_ptr<SoundRecipe> recipe;
    // Guards what follows while the synthesis worker may be making it.
    std::mutex making;
    bool samplesMade = false;
    AudioClip clip;
    bool pcmMade = false;
    std::vector<Uint8> pcm;  // the clip in the device's format
    std::string pcmProblem;
    // Main thread only.
    Mix_Chunk* chunk = nullptr;
};

AudioSystem::AudioSystem() : AudioSystem(Silent{}) { gCurrent = this; }

AudioSystem::AudioSystem(Silent) {}

AudioSystem::~AudioSystem() {
    if (gCurrent == this) gCurrent = nullptr;
    // Destroying a std::thread that is still joinable ends the program, and the worker uses the
    // clips, so it is joined first.
    stopSynthesis();
    closeDevice();
}

// Always gives a usable system. Without a current one, it is a shared one that has no device of
// its own from the start.
AudioSystem& AudioSystem::current() {
    if (gCurrent) return *gCurrent;
    static AudioSystem silent{Silent{}};
    return silent;
}

// ---- device ----

namespace {
// Logs a block of text line by line, skipping empty lines; a last line without a newline counts
// too.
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
    // Whatever happens, nothing waits for a device any more.
    deviceExpected_ = false;
    // The audio libraries print their probe of every driver to standard
    // error; that belongs in the log file, not on the player's terminal.
    StderrCapture probe;
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Copied at once, since later SDL calls can replace the error text.
    const std::string problem = opened ? std::string() : SDL_GetError();
    const bool mixing = opened && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    const std::string mixProblem = opened && !mixing ? Mix_GetError() : std::string();
    logLines(probe.finish());
    if (!opened) {
        Log::info("no audio device (" + problem + "): the game is silent");
        held_.clear();
        return false;
    }
    if (!mixing) {
        Log::info("no audio output (" + mixProblem + "): the game is silent");
        held_.clear();
        // Balances the successful init above, as closeDevice will not run its course with device_
        // unset.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Clips are converted to what the mixer reports here, which can differ from what was asked
    // for.
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    // Serial 0 marks a channel that no voice owns yet.
    channelSerial_.assign(kChannels, 0);
    // Must be set before the three calls below: each of them checks it, directly or through
    // makePcm, and would do nothing useful without it.
    device_ = true;
    setMasterVolume(masterVolume_);
    startHeld();
    startSynthesis();
    return true;
}

// The order matters: the worker stops making buffers, the channels fall silent, the chunks go, and
// only then the buffers they played from. The rendered samples stay, so a device opened later
// needs only the conversion again.
void AudioSystem::closeDevice() {
    if (!device_) return;
    stopSynthesis();
    Mix_HaltChannel(-1);
    for (auto& c : clips_) {
        Mix_FreeChunk(c->chunk);
        c->chunk = nullptr;
        c->pcm.clear();
        c->pcmMade = false;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    held_.clear();
    device_ = false;
}

// ---- synthesis ----

void AudioSystem::makeSamples(Loaded& loaded) const {
    // The caller holds `making`. Clips given as samples have this flag set from the start, so
    // their null recipe is not touched.
    if (loaded.samplesMade) return;
    loaded.clip = Synth::render(*loaded.recipe);
    loaded.samplesMade = true;
}

// Runs on the worker too: it only records a problem, the main thread logs it.
void AudioSystem::makePcm(Loaded& loaded) const {
    if (!device_ || loaded.pcmMade) return;
    // Set before trying, so a failed conversion is not repeated at each play. An empty `pcm`
    // afterwards means that the clip cannot be played.
    loaded.pcmMade = true;
    const AudioClip& clip = loaded.clip;
    if (clip.samples.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, deviceFormat_, Uint8(deviceChannels_), deviceRate_) <
        0) {
        loaded.pcmProblem = "sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError();
        return;
    }
    const size_t bytes = clip.samples.size() * sizeof(float);
    // SDL converts in place and can need len_mult times the input on the way: 1000 samples are
    // 4000 bytes, and with a len_mult of 2 the buffer must hold 8000.
    loaded.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::copy_n(reinterpret_cast<const Uint8*>(clip.samples.data()), bytes, loaded.pcm.data());
    cvt.buf = loaded.pcm.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        loaded.pcmProblem = "sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError();
        loaded.pcm.clear();
        return;
    }
    // Cuts the buffer to the converted size, or the working space would be played as sound.
    loaded.pcm.resize(size_t(cvt.len_cvt));
}

// Starts again over all clips; those already made pass quickly through their flags. Without a
// device nothing is made ahead.
void AudioSystem::startSynthesis() {
    stopSynthesis();
    if (!device_ || clips_.empty()) return;
    std::vector<Loaded*> todo;
    for (auto& c : clips_) todo.push_back(c.get());
    // The worker gets its own list of pointers and does not read clips_. They stay valid because
    // addLoaded joins the worker before replacing a record.
    synthesis_ = std::thread([this, todo = std::move(todo)] {
        for (Loaded* loaded : todo) {
            // Looked at between clips, so stopping waits for the clip in progress to be completed.
            if (stopSynthesis_) return;
            std::lock_guard<std::mutex> lock(loaded->making);
            makeSamples(*loaded);
            makePcm(*loaded);
        }
    });
}

void AudioSystem::stopSynthesis() {
    if (!synthesis_.joinable()) return;
    stopSynthesis_ = true;
    synthesis_.join();
    // Reset after the join, or the next worker would quit at once.
    stopSynthesis_ = false;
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
    // With exceptions turned off, malformed text comes back as a discarded value, tested on the
    // next line.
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
            // One bad recipe does not keep the others from loading; it only turns the result to
            // false.
            continue;
        }
        auto loaded = std::make_unique<Loaded>();
        loaded->name = name;
        loaded->loop = recipe->loop;
        // The length Synth gives it, to the sample.
        loaded->length = double(std::lround(recipe->duration() * Synth::kSampleRate)) / Synth::kSampleRate;
        loaded->recipe = std::make_unique<SoundRecipe>(std::move(*recipe));
        addLoaded(std::move(loaded));
    }
    // addLoaded stops the worker for each clip, so it is started once, after the last.
    startSynthesis();
    return allMade;
}

void AudioSystem::addClip(AudioClip clip) {
    auto loaded = std::make_unique<Loaded>();
    loaded->name = clip.name;
    loaded->loop = clip.loop;
    // Name, loop and length are taken before the move below empties the clip. The worker is not
    // started here, so the device data is made at the first play.
    loaded->length = clip.length();
    loaded->clip = std::move(clip);
    loaded->samplesMade = true;
    addLoaded(std::move(loaded));
}

// A clip with a known name replaces the old one in its slot, so ids already handed out stay valid
// and now mean the new sound. Other clips go to the end.
void AudioSystem::addLoaded(std::unique_ptr<Loaded> loaded) {
    stopSynthesis();
    auto same =
        std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == loaded->name; });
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

// The id is the position in the list. Unknown names are reported once and give kNoClip.
AudioSystem::ClipId AudioSystem::findClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->name == name) return ClipId(i);
    }
    reportOnce("no sound named '" + std::string(name) + "'");
    return kNoClip;
}

double AudioSystem::clipLength(ClipId id) const {
    return id >= 0 && size_t(id) < clips_.size() ? clips_[size_t(id)]->length : 0.0;
}

bool AudioSystem::hasSamples(ClipId id) {
    if (id < 0 || size_t(id) >= clips_.size()) return false;
    Loaded& loaded = *clips_[size_t(id)];
    // Can wait while the worker is making this clip, but does not start any rendering itself.
    std::lock_guard<std::mutex> lock(loaded.making);
    return loaded.samplesMade;
}

// Renders the samples on the calling thread if they are not made yet. The pointer holds until a
// clip of the same name replaces this one or the system is destroyed.
const AudioClip* AudioSystem::clip(std::string_view name) {
    const ClipId id = findClip(name);
    if (id == kNoClip) return nullptr;
    Loaded& loaded = *clips_[size_t(id)];
    std::lock_guard<std::mutex> lock(loaded.making);
    makeSamples(loaded);
    return &loaded.clip;
}

// ---- voices ----

void AudioSystem::setMasterVolume(float volume) {
    // Remembered without a device too; openDevice applies it again. On the mixer's scale of 128,
    // 0.5 becomes 64.
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_MasterVolume(int(std::lround(masterVolume_ * MIX_MAX_VOLUME)));
}

// With a device the sound starts now; while one is still expected it is held under a serial;
// otherwise the voice is empty. The range check comes first because playOneShot passes on
// findClip's answer unchecked.
AudioSystem::Voice AudioSystem::play(ClipId id, float volume, bool loop) {
    if (id < 0 || size_t(id) >= clips_.size()) return {};
    if (device_) return start(id, volume, loop, ++lastSerial_);
    if (!deviceExpected_) return {};
    held_.push_back({id, volume, loop, false, ++lastSerial_});
    return {kHeldChannel, lastSerial_};
}

// The serial comes from the caller so that a held sound keeps the one its voice was given. An
// empty voice means nothing started. Expects an id already checked and an open device.
AudioSystem::Voice AudioSystem::start(ClipId id, float volume, bool loop, uint32_t serial) {
    Loaded& loaded = *clips_[size_t(id)];
    if (!loaded.chunk) {
        {
            // Waits only when the worker is making this very clip.
            std::lock_guard<std::mutex> lock(loaded.making);
            makeSamples(loaded);
            makePcm(loaded);
        }
        // Logged here, after the lock is released, because this runs on the main thread.
        if (!loaded.pcmProblem.empty()) reportOnce(loaded.pcmProblem);
        if (loaded.pcm.empty()) return {};
        // The chunk refers to `pcm` without copying it.
        loaded.chunk = Mix_QuickLoad_RAW(loaded.pcm.data(), Uint32(loaded.pcm.size()));
        if (!loaded.chunk) return {};
    }
    const int channel = Mix_PlayChannel(-1, loaded.chunk, loop ? -1 : 0);
    if (channel < 0) return {};  // every channel is busy: this sound is dropped
    // A mixer channel keeps its volume from one sound to the next, so it is set at each start.
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // From here on, a voice that used this channel before no longer owns it.
    channelSerial_[size_t(channel)] = serial;
    return {channel, serial};
}

// Paused ones stay held until resumed: they have not begun.
void AudioSystem::startHeld() {
    for (const Held& h : held_) {
        // The returned voice can be ignored: channelOf finds the channel by the serial.
        if (!h.paused) start(h.clip, h.volume, h.loop, h.serial);
    }
    std::erase_if(held_, [](const Held& h) { return !h.paused; });
}

// The pointer leads into held_, so it is good only until that list changes. Null means the voice
// was not held or has already left the list.
AudioSystem::Held* AudioSystem::heldOf(Voice voice) {
    if (voice.channel != kHeldChannel) return nullptr;
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.serial == voice.serial; });
    return it == held_.end() ? nullptr : &*it;
}

void AudioSystem::playOneShot(std::string_view name, float volume) {
    play(findClip(name), volume, false);
}

// -1 unless the voice still sounds on its channel.
int AudioSystem::channelOf(Voice voice) const {
    if (!device_ || voice.serial == 0) return -1;
    if (voice.channel == kHeldChannel) {
        // The caller's voice still says kHeldChannel after its sound has begun. If serial 3 was
        // started on channel 5, the search finds 3 at index 5.
        auto it = std::find(channelSerial_.begin(), channelSerial_.end(), voice.serial);
        return it == channelSerial_.end() ? -1 : int(it - channelSerial_.begin());
    }
    // A voice with channel 2 and serial 7 gives -1 once channel 2 carries serial 9, so stopping it
    // leaves the newer sound alone.
    const bool owned = voice.channel >= 0 && voice.channel < kChannels &&
                       channelSerial_[size_t(voice.channel)] == voice.serial;
    return owned ? voice.channel : -1;
}

void AudioSystem::stop(Voice voice) {
    if (Held* h = heldOf(voice)) {
        // Taken off the list, a held sound will not begin when the device opens.
        held_.erase(held_.begin() + (h - held_.data()));
        return;
    }
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void AudioSystem::pause(Voice voice) {
    if (Held* h = heldOf(voice)) {
        // startHeld skips sounds marked this way.
        h->paused = true;
        return;
    }
    if (const int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void AudioSystem::resume(Voice voice) {
    if (Held* h = heldOf(voice)) {
        h->paused = false;
        // The device may have opened while this sound was paused, so it begins now rather than
        // waiting for another opening.
        if (device_) startHeld();
        return;
    }
    if (const int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

// Logs each distinct text once, however often it comes up. The list has no lock, which is why the
// worker leaves its problems in pcmProblem instead of calling this.
void AudioSystem::reportOnce(const std::string& problem) const {
    if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
    reported_.push_back(problem);
    Log::error(problem);
}

}  // namespace engine
