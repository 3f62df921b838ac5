#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// A sound player on an object: one main clip (play, pause, resume, stop)
// and any number of overlapping one-shots. Its playing state is kept on
// its own clock (real time), so it reads the same with or without an
// audio device. Disabling or destroying it stops its sounds.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    // Plays the clip each time the source becomes enabled.
    bool playOnAwake = false;

    void play();
    void playOneShot(std::string_view clipName, float volumeScale = 1.0f);
    void pause();
    void unPause();
    void stop();
    // The main clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // One-shots started since creation (found clips only); the state dump
    // shows it, so a run can tell which sounds a scene made.
    int oneShotsPlayed() const { return oneShotsPlayed_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static constexpr size_t kOneShots = 8;
    template <class F>
    void forEachVoice(F&& f);
    double now() const;

    AudioSystem::Voice voice_;
    std::array<AudioSystem::Voice, kOneShots> oneShots_{};
    size_t nextOneShot_ = 0;
    double mainLength_ = 0.0;
    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
    double oneShotsEndAt_ = -1.0;
    bool playing_ = false;
    bool paused_ = false;
    int oneShotsPlayed_ = 0;
};

}  // namespace engine
