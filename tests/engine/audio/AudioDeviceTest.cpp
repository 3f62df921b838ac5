// Through a real mixer (SDL's dummy output): sources are mixed into the
// output, and a master volume of 0 silences the mix.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace {

// Both are written on the audio thread by measureMix() and read or reset on the test thread by
// nextPeak(), so they are atomic.
std::atomic<int> gMixes{0};
std::atomic<int> gPeak{0};

// Runs on the audio thread after each mix.
void measureMix(void*, Uint8* stream, int bytes) {
    int peak = 0;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    // The stream is read as 16-bit samples, two bytes each, with the channels taken together.
    for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    gPeak = std::max(gPeak.load(), peak);
    // Counted after the peak is stored: once nextPeak() sees the count it waits for, the peaks of
    // those mixes are in gPeak.
    ++gMixes;
}

class MixedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the device opens, since SDL picks its driver by this variable.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio.addClip(sdtest::squareClip("hum", 1.0, true));
        source = speaker("Speaker");
        // SetUp() runs after the constructor, so a derived fixture can clear the flag in its own
        // constructor and open the device later.
        if (opensAtOnce_) {
            ASSERT_TRUE(open());
        }
    }
    void TearDown() override {
        // audio is a member and is destroyed after TearDown(), so the hook comes off while the
        // mixer is still open.
        Mix_SetPostMix(nullptr, nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    // The hook is set after the device has opened, and not at all if opening fails. Tests with a
    // late device call this themselves.
    bool open() {
        if (!audio.openDevice()) return false;
        Mix_SetPostMix(measureMix, nullptr);
        return true;
    }

    engine::AudioSource* speaker(const char* name) {
        auto* speaker = runtime.createObject(name)->addComponent<engine::AudioSource>();
        speaker->clip = "hum";
        speaker->loop = true;
        return speaker;
    }

    // Peak of the mixes made from now on (waits for a few, bounded).
    static int nextPeak() {
        gPeak = 0;
        // Four further mixes are waited for, in steps of 5 ms and for at most about 5 s, so a dead
        // output fails the test instead of hanging it.
        const int target = gMixes + 4;
        for (int waited = 0; gMixes < target && waited < 5000; waited += 5) SDL_Delay(5);
        EXPECT_GE(gMixes.load(), target) << "the dummy output stopped mixing";
        return gPeak;
    }

    // Members are destroyed in reverse order: audio goes before the runtime and the sources its
    // objects hold.
    engine::Runtime runtime;
    engine::AudioSystem audio;
    engine::AudioSource* source = nullptr;
    bool opensAtOnce_ = true;
};

// The device opens after the window's first frame.
class LateOutput : public MixedOutput {
protected:
    LateOutput() { opensAtOnce_ = false; }
};

TEST_F(MixedOutput, MasterVolumeZeroSilencesTheMix) {
    EXPECT_EQ(nextPeak(), 0) << "nothing plays yet";
    source->play();
    // The clip swings between -0.5 and 0.5, about 16000 in 16-bit samples, so 4000 is clearly
    // sound and leaves room for volume scaling.
    EXPECT_GT(nextPeak(), 4000);
    audio.setMasterVolume(0.0f);
    nextPeak();  // a mix may have begun before the change
    EXPECT_EQ(nextPeak(), 0);
    EXPECT_TRUE(source->isPlaying()) << "silenced, not stopped";
    audio.setMasterVolume(1.0f);
    nextPeak();
    EXPECT_GT(nextPeak(), 4000);
}

TEST_F(MixedOutput, PauseAndStopReachTheMixer) {
    source->play();
    EXPECT_GT(nextPeak(), 4000);
    source->pause();
    nextPeak();
    EXPECT_EQ(nextPeak(), 0);
    source->unPause();
    nextPeak();
    EXPECT_GT(nextPeak(), 4000);
    runtime.destroy(&source->gameObject());
    // Destruction waits for the end of a frame, so the source goes with this tick.
    runtime.tick(0.1);
    nextPeak();
    EXPECT_EQ(nextPeak(), 0) << "a destroyed source falls silent";
}

TEST_F(MixedOutput, RecipesAreSynthesisedInTheBackgroundAndPlayAtOnce) {
    ASSERT_TRUE(audio.loadSounds(SD_SOURCE_DIR "/content"));
    source->clip = "pistol";
    source->loop = true;
    // Maybe before the worker reached it: then it is made on the spot.
    source->play();
    EXPECT_GT(nextPeak(), 1000);
    const engine::AudioSystem::ClipId music = audio.findClip("music");
    // The music was never asked for, so its samples can come from the background worker. The wait
    // is bounded at about 60 s.
    for (int waited = 0; !audio.hasSamples(music) && waited < 60000; waited += 10) SDL_Delay(10);
    EXPECT_TRUE(audio.hasSamples(music)) << "every clip is made once a device can play it";
}

TEST_F(LateOutput, VoicesPlayedWhileTheDeviceIsExpectedStartWhenItOpens) {
    audio.expectDevice();
    engine::AudioSource* paused = speaker("Paused");
    engine::AudioSource* stopped = speaker("Stopped");
    source->play();
    paused->play();
    paused->pause();
    stopped->play();
    stopped->stop();
    ASSERT_TRUE(open());
    EXPECT_GT(nextPeak(), 4000);
    // With the one sounding voice stopped, silence shows that neither the paused nor the stopped
    // voice is on a channel that sounds.
    source->stop();
    nextPeak();
    EXPECT_EQ(nextPeak(), 0) << "the held voices stop on their channels; the paused and stopped ones stay silent";
    // The paused voice was kept across the opening as well: resuming it makes it heard without
    // another play().
    paused->unPause();
    nextPeak();
    EXPECT_GT(nextPeak(), 4000);
}

TEST_F(LateOutput, VoicesAreHeldOnlyWhileTheDeviceIsExpected) {
    // Played before expectDevice(), so this one is not held for a later device.
    source->play();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio.expectDevice();
    // Held at first, but the failed opening drops it, so the later successful one starts nothing.
    speaker("Held")->play();
    EXPECT_FALSE(audio.openDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(nextPeak(), 0) << "nothing waited for a device that was not expected, or failed to open";
}

}  // namespace
