#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace engine {

// An orthographic 2D camera at its object's position and rotation.
// orthographicSize is half the view height in world units. The view keeps
// that height on every screen; its width follows the aspect ratio (a wide
// phone sees more to the sides, a tall one less). A positive
// minimumViewWidth (world units) keeps at least that width in view: on a
// screen too narrow for it the view grows taller instead, so a stage of
// that width is never cut at the sides. Cameras draw in order of
// depth; the lowest one clears the frame with its background colour.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float minimumViewWidth = 0.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Layers of the objects this camera draws.
    LayerMask cullingMask = LayerMask::all();

    // World units to pixels of a width x height frame (origin top-left, y down).
    Affine2 worldToPixels(int width, int height) const;
    // The same for the current Screen size.
    Vec2 worldToScreenPoint(Vec2 world) const;
    Vec2 screenToWorldPoint(Vec2 screen) const;
    // The view's height and width in world units on the current Screen.
    float viewHeight() const;
    float viewWidth() const;

    // The camera tagged "MainCamera", else the one of lowest depth; null
    // when no camera is active.
    static Camera* main();

    void onEnable() override;
    void onDisable() override;

private:
    // orthographicSize, or 5 (with one error line) when it is not positive.
    float effectiveSize() const;
    // The view's height in world units on a screen of that aspect ratio.
    float viewHeightAt(float aspect) const;
    mutable bool reportedSize_ = false;
};

}  // namespace engine
