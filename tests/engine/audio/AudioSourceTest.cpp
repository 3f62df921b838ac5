// A source's playing state follows its own clock whether or not a device
// plays it: clips end, loops go on, pause stops the clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace {

class SilentSource : public ::testing::Test {
protected:
    void SetUp() override {
        // No such driver: the system must work without any output.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        // The failure is part of the setup: from here on a source's state can come from its clock
        // alone.
        EXPECT_FALSE(audio.openDevice());
        audio.addClip(sdtest::squareClip("beep", 0.5));
        audio.addClip(sdtest::squareClip("hum", 0.5, true));
        source = runtime.createObject("Speaker")->addComponent<engine::AudioSource>();
        source->clip = "beep";
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Runs frames of 0.1 s.
    void wait(int tenths) {
        for (int i = 0; i < tenths; ++i) runtime.tick(0.1);
    }

    engine::Runtime runtime;
    engine::AudioSystem audio;
    engine::AudioSource* source = nullptr;
};

TEST_F(SilentSource, ClipPlaysForItsLength) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // The clip lasts 0.5 s: 4 frames are 0.4 s, and 6 are 0.6 s. The exact end at 5 frames is not
    // checked, as sums of 0.1 are subject to rounding.
    wait(4);
    EXPECT_TRUE(source->isPlaying());
    wait(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSource, PauseStopsTheClockAndResumeGoesOn) {
    source->play();
    wait(3);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // A whole second of pause, twice the clip's length. If the clock ran on, the clip would be
    // over by the time it resumes.
    wait(10);
    source->pause();  // pausing again changes nothing
    source->unPause();
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    wait(1);
    EXPECT_TRUE(source->isPlaying()) << "0.4 s of 0.5 s played";
    // 0.6 s of playing in all, pause left out, which is past the end.
    wait(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSource, LoopsPlayUntilStoppedOrDisabled) {
    source->clip = "hum";
    source->loop = true;
    source->play();
    // 2 s are four times the length of the clip.
    wait(20);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Started again so that disabling the source has something to stop.
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSource, OneShotsCountAsPlaying) {
    // The clip itself is marked as looping, and still it ends as a one-shot: after 0.6 s its 0.5 s
    // are over.
    source->playOneShot("hum", 0.5f);
    EXPECT_TRUE(source->isPlaying());
    wait(6);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot never loops";
}

TEST_F(SilentSource, PlayOnAwakeAndUnknownClips) {
    sdtest::ErrorLines errors;
    engine::GameObject* music = runtime.createObject("Music");
    // Switched off before the component is added. On an active object it would wake inside
    // addComponent(), before clip and playOnAwake are set.
    music->setActive(false);
    auto* player = music->addComponent<engine::AudioSource>();
    player->clip = "hum";
    player->playOnAwake = true;
    EXPECT_FALSE(player->isPlaying());
    // Waking plays the clip at once, without a tick.
    music->setActive(true);
    EXPECT_TRUE(player->isPlaying());

    source->clip = "nothing-by-that-name";
    source->play();
    // The second attempt with the same unknown clip must not log a second line.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(errors.lines.size(), 1u) << "reported once";
}

}  // namespace
