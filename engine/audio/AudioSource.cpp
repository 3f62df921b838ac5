/*
 * Plays one main clip and a ring of one-shots through the current AudioSystem. Next to the voices
 * it keeps start and end times on the unscaled clock, and isPlaying answers from those times
 * alone. pause freezes the times and unPause shifts them by the length of the pause, so the two
 * must stay paired through paused_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace engine {

static const auto audioSourceRegistration = registerComponent<AudioSource>("AudioSource")
                                                .field("clip", &AudioSource::clip)
                                                .field("volume", &AudioSource::volume)
                                                .field("loop", &AudioSource::loop)
                                                .field("playOnAwake", &AudioSource::playOnAwake)
                                                .op("Play", &AudioSource::play)
                                                .op("Pause", &AudioSource::pause)
                                                .op("UnPause", &AudioSource::unPause)
                                                .op("Stop", &AudioSource::stop)
                                                .state([](const AudioSource& source) {
                                return FieldValue::record(
                                    {{"playing", source.isPlaying()}, {"oneShotsPlayed", source.oneShotsPlayed()}});
                            });

double AudioSource::now() const { return Time::unscaledTime(); }

// Hands out references, so stop can empty the stored voices in place.
template <class F>
void AudioSource::forEachVoice(F&& f) {
    f(voice_);
    for (auto& v : oneShots_) f(v);
}

void AudioSource::play() {
    AudioSystem& audio = AudioSystem::current();
    // The old main sound ends first, even when the new clip turns out to be empty or unknown.
    // One-shots are left alone.
    audio.stop(voice_);
    playing_ = false;
    paused_ = false;
    if (clip.empty()) return;
    const AudioSystem::ClipId id = audio.findClip(clip);
    if (id == AudioSystem::kNoClip) return;
    voice_ = audio.play(id, volume, loop);
    mainLength_ = audio.clipLength(id);
    // Set whether or not a voice came back, so the playing state does not depend on a device.
    startedAt_ = now();
    playing_ = true;
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
    AudioSystem& audio = AudioSystem::current();
    const AudioSystem::ClipId id = audio.findClip(clipName);
    if (id == AudioSystem::kNoClip) return;
    oneShots_[nextOneShot_] = audio.play(id, volume * volumeScale, false);
    // With 8 slots, the ninth one-shot takes slot 0 again.
    nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
    ++oneShotsPlayed_;
    // While paused, the end is counted from pausedAt_, because unPause adds the whole pause later.
    // Paused at 10, a one-second clip added at 12 gets end 11; resuming at 15 makes it 16.
    oneShotsEndAt_ = std::max(oneShotsEndAt_, (paused_ ? pausedAt_ : now()) + audio.clipLength(id));
}

void AudioSource::pause() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = now();
    forEachVoice([](AudioSystem::Voice v) { AudioSystem::current().pause(v); });
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // The clock stood still while paused.
    const double pausedFor = now() - pausedAt_;
    // Started at 2, paused at 5, resumed at 9: the start moves to 6, so three seconds still count
    // as played.
    startedAt_ += pausedFor;
    oneShotsEndAt_ += pausedFor;
    forEachVoice([](AudioSystem::Voice v) { AudioSystem::current().resume(v); });
}

void AudioSource::stop() {
    forEachVoice([](AudioSystem::Voice& v) {
        AudioSystem::current().stop(v);
        v = {};
    });
    playing_ = false;
    paused_ = false;
    // Lies before the current time, so no one-shot counts as sounding.
    oneShotsEndAt_ = -1.0;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double t = now();
    // playing_ stays set after a clip runs out; the clock decides when a clip that does not loop
    // has ended.
    const bool main = playing_ && (loop || t - startedAt_ < mainLength_);
    return main || t < oneShotsEndAt_;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
