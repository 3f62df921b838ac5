/*
 * Lays a UI object out from its parent's node and reports where it lies on screen. placeIn needs a
 * parent already laid out; the two queries get the finished node from Canvas::locate and take its
 * pixel bounds.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

const auto rectTransformRegistration = registerComponent<RectTransform>("RectTransform")
                                           .field("anchorMin", &RectTransform::anchorMin)
                                           .field("anchorMax", &RectTransform::anchorMax)
                                           .field("pivot", &RectTransform::pivot)
                                           .field("anchoredPosition", &RectTransform::anchoredPosition)
                                           .field("sizeDelta", &RectTransform::sizeDelta)
                                           .state([](const RectTransform& rt) { return rt.liveState(); });

// Each axis has its own fraction, unclamped, so anchors outside 0 to 1 reach beyond the parent.
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

UiNode RectTransform::placeIn(const UiNode& parent) const {
    const Rect& p = parent.rect;
    const Vec2 lo = lerp(p.min, p.max, anchorMin);
    const Vec2 hi = lerp(p.min, p.max, anchorMax);
    // In a parent spanning x -400 to 400, anchors 0.25 and 0.75 give -200 and 200; a sizeDelta of
    // -20 makes the width 380.
    const Vec2 size = (hi - lo) + sizeDelta;
    const Vec2 at = lerp(lo, hi, pivot) + anchoredPosition;
    const Transform& t = transform();
    UiNode node;
    node.object = &gameObject();
    node.toPixels = parent.toPixels * Affine2::trs(at, t.localRotation(), t.localScale());
    // The pivot becomes the origin, so rotation and scale act about it. A 100 by 40 object with
    // pivot (0, 1) spans (0, -40) to (100, 0).
    node.rect = {-Vec2::scale(pivot, size), Vec2::scale(Vec2{1.0f, 1.0f} - pivot, size)};
    node.canvasScale = parent.canvasScale;
    return node;
}

Rect RectTransform::screenRect() const {
    UiNode node;
    if (!Canvas::locate(gameObject(), node)) return {};
    return node.pixelBounds();
}

FieldValue RectTransform::liveState() const {
    UiNode node;
    if (!Canvas::locate(gameObject(), node)) return FieldValue::record({{"screenRect", nullptr}});
    const Rect r = node.pixelBounds();
    bool drawn = false;
    for (const auto& c : gameObject().components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        drawn = drawn || (graphic && graphic->enabled());
    }
    return FieldValue::record(
        {{"screenRect", FieldValue::list({r.min.x, r.min.y, r.max.x, r.max.y})}, {"drawn", drawn}});
}

}  // namespace engine
