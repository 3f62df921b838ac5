/*
 * Keeps one flash shared by the whole program and works out its fading colour from the clock on
 * each request, so nothing has to be updated per frame.
 */
#include "engine/anim/ScreenFlash.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Flash {
    Color color = Color::clear();
    float startedAt = 0.0f;
    float seconds = 0.0f;
};

Flash& flash() {
    static Flash f;
    return f;
}

}  // namespace

void ScreenFlash::show(Color color, float seconds) {
    // Compares with the alpha left now, not the starting one: a flash of 0.6 that is half over
    // counts as 0.3, so a new one of 0.4 replaces it.
    if (seconds <= 0.0f || color.a < current().a) return;
    flash() = {color, Time::unscaledTime(), seconds};
}

Color ScreenFlash::current() {
    const Flash& f = flash();
    // A zero length means no flash; treating it as finished also avoids dividing by zero.
    const float u = f.seconds > 0.0f ? (Time::unscaledTime() - f.startedAt) / f.seconds : 1.0f;
    if (u >= 1.0f || u < 0.0f) return Color::clear();
    Color c = f.color;
    c.a *= 1.0f - u;
    return c;
}

void ScreenFlash::clear() { flash() = {}; }

}  // namespace engine
