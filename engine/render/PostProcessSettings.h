#pragma once
#include "engine/core/Color.h"

namespace engine {

// The look applied to the world image while a post-processing volume is
// active: a vignette toward the edges and a colour grade.
struct PostProcessSettings {
    // 0..1: how strongly the corners take the vignette colour.
    float vignetteIntensity = 0.35f;
    // 0..1: how far in from the corners the vignette reaches.
    float vignetteSmoothness = 0.45f;
    Color vignetteColor = Color::black();
    // Brightness in photographic stops.
    float postExposure = 0.0f;
    // -100..100, 0 leaves the image as it is.
    float contrast = 0.0f;
    float saturation = 0.0f;
    // Multiplies every pixel.
    Color colorFilter = Color::white();

    bool operator==(const PostProcessSettings&) const = default;
};

}  // namespace engine
