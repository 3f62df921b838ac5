#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/PostProcessSettings.h"

namespace engine {

// A global post-processing volume: while its object is active and it is
// enabled, the world image gets its vignette and colour grade (the high
// graphics setting switches the object). With several, the highest
// priority wins. The UI is drawn after it, untouched.
class PostProcessVolume : public Component {
public:
    float priority = 0.0f;
    float vignetteIntensity = 0.35f;
    float vignetteSmoothness = 0.45f;
    Color vignetteColor = Color::black();
    float postExposure = 0.0f;
    float contrast = 0.0f;
    float saturation = 0.0f;
    Color colorFilter = Color::white();

    PostProcessSettings settings() const;
    // The volume in force, or null.
    static const PostProcessVolume* active();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
