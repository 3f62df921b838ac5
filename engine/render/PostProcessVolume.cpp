/*
 * Registers the volume's fields by name, keeps enabled volumes listed in the render world and
 * picks the one that applies. RenderSystem::render asks for the active volume each frame, so a
 * changed priority counts from the next frame on.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

const auto postProcessVolumeRegistration = registerComponent<PostProcessVolume>("PostProcessVolume")
                                               .field("priority", &PostProcessVolume::priority)
                                               .field("vignetteIntensity", &PostProcessVolume::vignetteIntensity)
                                               .field("vignetteSmoothness", &PostProcessVolume::vignetteSmoothness)
                                               .field("vignetteColor", &PostProcessVolume::vignetteColor)
                                               .field("postExposure", &PostProcessVolume::postExposure)
                                               .field("contrast", &PostProcessVolume::contrast)
                                               .field("saturation", &PostProcessVolume::saturation)
                                               .field("colorFilter", &PostProcessVolume::colorFilter);

}  // namespace

PostProcessSettings PostProcessVolume::settings() const {
    // Filled by position: the order must match the fields of PostProcessSettings, and two swapped
    // floats would still compile.
    return {vignetteIntensity, vignetteSmoothness, vignetteColor, postExposure, contrast, saturation, colorFilter};
}

const PostProcessVolume* PostProcessVolume::active() {
    const PostProcessVolume* best = nullptr;
    for (const PostProcessVolume* v : RenderWorld::instance().volumes().items()) {
        // On equal priority the later one in the list wins, which is the volume enabled last.
        if (!best || v->priority >= best->priority) best = v;
    }
    return best;
}

void PostProcessVolume::onEnable() { RenderWorld::instance().volumes().add(this); }

void PostProcessVolume::onDisable() { RenderWorld::instance().volumes().remove(this); }

}  // namespace engine
