#include <gtest/gtest.h>

#include <cstdio>

#include "engine/platform/StderrCapture.h"

// A library's own writes to standard error are caught, and standard error
// is the terminal's again afterwards.
TEST(StderrCapture, CatchesWhatALibraryPrintsAndGivesStandardErrorBack) {
    std::string caught;
    {
        engine::StderrCapture capture;
        std::fputs("ALSA lib pcm.c: cannot find card '0'\n", stderr);
        caught = capture.finish();
        EXPECT_EQ(capture.finish(), "");
    }
    EXPECT_EQ(caught, "ALSA lib pcm.c: cannot find card '0'\n");
    testing::internal::CaptureStderr();
    std::fputs("back on the terminal\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "back on the terminal\n");
}
