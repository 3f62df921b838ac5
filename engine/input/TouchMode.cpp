/*
 * A touch turns the mode on and clears the clock; the first key use starts the clock, and a use at
 * least eight seconds later turns the mode off.
 */
#include "engine/input/TouchMode.h"

namespace engine {

void TouchMode::reset(bool touchScreen) {
    active_ = touchScreen;
    keyPlaySince_.reset();
}

void TouchMode::touched() {
    active_ = true;
    keyPlaySince_.reset();
}

void TouchMode::keyOrPadUsed(double now) {
    if (!active_) return;
    if (!keyPlaySince_) keyPlaySince_ = now;
    else if (now - *keyPlaySince_ >= kKeyPlaySeconds) active_ = false;
}

}  // namespace engine
