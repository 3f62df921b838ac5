#pragma once
#include <string>

namespace engine {

// Catches what a C library writes straight to standard error (the audio
// libraries print their device probe there), so it can go to the log file
// instead of the player's terminal. Standard error is restored when the
// capture ends; where it cannot be redirected, nothing is caught.
//   StderrCapture quiet;
//   probeTheDevice();
//   for (line : quiet.finish()) Log::info(line);
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores standard error and returns what was caught.
    std::string finish();

private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace engine
