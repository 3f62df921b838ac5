#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The sound output: the clips made at start, the mixer channels (SDL_mixer)
// and the master volume. Without an audio device everything still works
// silently: voices are simply not heard, and sources keep their own clocks.
class AudioSystem {
public:
    // A sound playing on a mixer channel; stale once the channel is reused.
    struct Voice {
        int channel = -1;
        uint32_t serial = 0;
    };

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

    // Makes every clip of DIR/sounds.json; a bad recipe is one error line
    // and the others still load. True when every recipe made its clip.
    bool loadSounds(const std::string& contentDir);
    bool loadSoundsText(std::string_view text, std::string_view source);
    void addClip(AudioClip clip);
    // The clip of that name; an unknown name is reported once.
    const AudioClip* clip(std::string_view name) const;

    // 0 silences everything, 1 is full volume (the "Sound" setting).
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    Voice play(const AudioClip& clip, float volume, bool loop);
    // Fire and forget, for effects that have no source of their own.
    void playOneShot(std::string_view clip, float volume);
    void stop(Voice voice);
    void pause(Voice voice);
    void resume(Voice voice);

private:
    struct Silent {};
    explicit AudioSystem(Silent);
    struct Loaded;
    bool owns(Voice voice) const;
    void makeChunk(Loaded& loaded);
    void closeDevice();
    void reportOnce(const std::string& problem) const;

    std::vector<std::unique_ptr<Loaded>> clips_;
    std::vector<uint32_t> channelSerial_;
    uint32_t lastSerial_ = 0;
    float masterVolume_ = 1.0f;
    bool device_ = false;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
