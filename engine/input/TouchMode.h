#pragma once
#include <optional>

namespace engine {

// Whether the player is playing by touch, so on-screen sticks and buttons
// show only then (see Canvas::touchControls): from the start on a device
// with a touch screen, from the first touch on any other, and no longer
// once keys or a pad have been played for kKeyPlaySeconds without a touch.
// Times are real seconds (Time::realtimeSinceStartup). One per process,
// like the screen it describes.
class TouchMode {
public:
    static constexpr double kKeyPlaySeconds = 8.0;

    // A new run: touch mode starts on exactly when the device has a touch screen.
    static void reset(bool touchScreen);
    static void touched();
    static void keyOrPadUsed(double now);
    static bool active() { return active_; }

private:
    static inline bool active_ = false;
    // When the keys or pad play that may end touch mode began.
    static inline std::optional<double> keyPlaySince_;
};

}  // namespace engine
