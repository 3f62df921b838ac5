#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/render/Shape.h"

namespace engine {

class Painter;

// An invisible shape that sprites with a mask interaction are cut by:
// "visibleInsideMask" sprites show only where some mask is (splats on
// scenery), "visibleOutsideMask" ones only where none is.
class SpriteMask : public Component {
public:
    Shape shape;
    Vec2 size{1.0f, 1.0f};

    // Adds this mask's outline to the painter's mask for one camera.
    void addTo(Painter& painter, const Affine2& worldToPixels);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
