#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct SoundRecipe;

// The sound output: the clips, the mixer channels (SDL_mixer) and the
// master volume. Without an audio device everything still works silently:
// voices are simply not heard, and sources keep their own clocks.
//
// Clips from recipes are known (name, length, loop) as soon as their
// recipes are read, but their samples are made only where something can
// hear them: once a device is open, a worker thread synthesises them all
// in the background, and a clip played before the worker reached it is
// made on the spot. Without a device nothing is synthesised unless the
// samples are asked for (clip()).
//
// Opening a device can take a tenth of a second, so a window may show its
// first frame before it opens:
//   audio.expectDevice();   // voices played from now on wait for it
//   ... first frame ...
//   audio.openDevice();     // they start here (or are dropped: no device)
class AudioSystem {
public:
    // A sound playing on a mixer channel; stale once the channel is reused.
    struct Voice {
        int channel = -1;
        uint32_t serial = 0;
    };
    // A known clip, by its place in the system (stable while it lives).
    using ClipId = int;
    static constexpr ClipId kNoClip = -1;

    // Becomes the current system.
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The live system, or a silent one without clips.
    static AudioSystem& current();

    // Opens the default output; false (one line in the log) when there is
    // none, and the game stays silent.
    bool openDevice();
    bool hasDevice() const { return device_; }
    // A device is about to be opened: until openDevice, played voices are
    // held (and can be paused or stopped) and start when it opens; a held
    // voice paused then starts when it is resumed.
    void expectDevice() { deviceExpected_ = true; }

    // Reads the recipes of DIR/sounds.json; a bad recipe is one error line
    // and the others still load. True when every recipe was sound.
    bool loadSounds(const std::string& contentDir);
    bool loadSoundsText(std::string_view text, std::string_view source);
    void addClip(AudioClip clip);

    // The clip of that name, or kNoClip; an unknown name is reported once.
    ClipId findClip(std::string_view name) const;
    // Seconds the clip lasts (known without its samples).
    double clipLength(ClipId id) const;
    // Whether the clip's samples exist yet (a device run, or clip() asked).
    bool hasSamples(ClipId id);
    // The clip's samples, synthesised now if they are not yet; null (and
    // reported once) for an unknown name.
    const AudioClip* clip(std::string_view name);

    // 0 silences everything, 1 is full volume (the "Sound" setting).
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    Voice play(ClipId id, float volume, bool loop);
    // Fire and forget, for effects that have no source of their own.
    void playOneShot(std::string_view clip, float volume);
    void stop(Voice voice);
    void pause(Voice voice);
    void resume(Voice voice);

private:
    struct Silent {};
    explicit AudioSystem(Silent);
    struct Loaded;
    // A voice played while the device was expected.
    struct Held {
        ClipId clip;
        float volume;
        bool loop;
        bool paused;
        uint32_t serial;
    };
    // A held voice's channel, once it started, is found by its serial.
    static constexpr int kHeldChannel = -2;
    Voice start(ClipId id, float volume, bool loop, uint32_t serial);
    void startHeld();
    Held* heldOf(Voice voice);
    int channelOf(Voice voice) const;
    void addLoaded(std::unique_ptr<Loaded> loaded);
    void makeSamples(Loaded& loaded) const;
    void makePcm(Loaded& loaded) const;
    void startSynthesis();
    void stopSynthesis();
    void closeDevice();
    void reportOnce(const std::string& problem) const;

    std::vector<std::unique_ptr<Loaded>> clips_;
    std::vector<uint32_t> channelSerial_;
    uint32_t lastSerial_ = 0;
    float masterVolume_ = 1.0f;
    bool device_ = false;
    bool deviceExpected_ = false;
    std::vector<Held> held_;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    // The background synthesis; it only reads clips_, which nothing else
    // changes while it runs.
    std::thread synthesis_;
    std::atomic<bool> stopSynthesis_{false};
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
