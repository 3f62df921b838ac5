#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/CoverageCache.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace engine {

// A flat shape in the world, drawn with its object's full world matrix (a
// negative scale mirrors it) and tinted by color.
class SpriteRenderer : public Renderer {
public:
    Shape shape;
    // Size of the shape's box in local units, centred on the object.
    Vec2 size{1.0f, 1.0f};
    Color color = Color::white();
    // Mirror the shape about the object's vertical / horizontal axis.
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    void draw(Painter& painter, const Affine2& worldToPixels) override;

private:
    CoverageCache coverage_;
};

}  // namespace engine
