/*
 * Derives the mapping between world units and pixels from a camera's pose and size, and picks the
 * main camera. Everything rests on viewHeightAt(): worldToPixels() takes its scale from it, and
 * the point conversions apply that mapping or its inverse. Cameras join RenderWorld's list in
 * onEnable() and leave it in onDisable(), and main() searches that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

const auto cameraRegistration = registerComponent<Camera>("Camera")
                                    .field("orthographicSize", &Camera::orthographicSize)
                                    .field("minimumViewWidth", &Camera::minimumViewWidth, FieldRange::nonNegative(2 * FieldRange::kWorldExtent))
                                    .field("depth", &Camera::depth)
                                    .field("backgroundColor", &Camera::backgroundColor)
                                    .field("cullingMask", &Camera::cullingMask);

constexpr float kFallbackSize = 5.0f;

}  // namespace

float Camera::effectiveSize() const {
    if (std::isfinite(orthographicSize) && orthographicSize > 0.0f) return orthographicSize;
    // The flag is never cleared, so each camera logs this at most once.
    if (!reportedSize_) {
        reportedSize_ = true;
        Log::error("camera '" + gameObject().path() + "': orthographicSize must be above 0, using 5");
    }
    return kFallbackSize;
}

float Camera::viewHeightAt(float aspect) const {
    const float height = 2.0f * effectiveSize();
    // The negated tests also catch NaN. With size 5 and a minimum width of 12, aspect 0.5 gives
    // max(10, 24) = 24, and aspect 2 gives max(10, 6) = 10.
    if (!(minimumViewWidth > 0.0f) || !(aspect > 0.0f)) return height;
    return std::max(height, minimumViewWidth / aspect);
}

float Camera::viewHeight() const { return viewHeightAt(Screen::aspect()); }

Affine2 Camera::worldToPixels(int width, int height) const {
    const float pixelsPerUnit = float(height) / viewHeightAt(float(width) / float(height));
    // The y scale is negative because pixel rows grow downward; the offset puts the camera's
    // position at the frame's centre.
    const Affine2 toPixels{pixelsPerUnit, 0, 0, -pixelsPerUnit, float(width) * 0.5f, float(height) * 0.5f};
    const Transform& t = transform();
    return toPixels * Affine2::trs(t.position(), t.rotation(), {1.0f, 1.0f}).inverse();
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
    return worldToPixels(Screen::width(), Screen::height()).apply(world);
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
    return worldToPixels(Screen::width(), Screen::height()).inverse().apply(screen);
}

float Camera::viewWidth() const { return viewHeight() * Screen::aspect(); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : RenderWorld::instance().cameras().items()) {
        if (c->gameObject().compareTag("MainCamera")) return c;
        // The comparison is strict, so among equal depths the first in the list wins.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::onEnable() { RenderWorld::instance().cameras().add(this); }

void Camera::onDisable() { RenderWorld::instance().cameras().remove(this); }

}  // namespace engine
