#pragma once
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// One laid-out UI object: its rectangle in its own space (canvas units, y
// up, origin at its pivot) and the mapping from that space to frame pixels.
struct UiNode {
    GameObject* object = nullptr;
    Affine2 toPixels;
    Rect rect;
    // Frame pixels per canvas unit.
    float canvasScale = 1.0f;

    // The rectangle's bounds in frame pixels (y down).
    Rect pixelBounds() const;
    bool containsPixel(Vec2 pixel) const { return rect.contains(toPixels.inverse().apply(pixel)); }
};

}  // namespace engine
