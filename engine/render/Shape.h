#pragma once
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"

namespace engine {

// The outlines the renderer draws; every picture of the game is one of these.
enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon, Blob };

// A picture drawn from a shape, fitted into a box of the component's size
// centred on the object's origin. Content writes it as a kind name
// ("capsule") or as an object ({"kind": "blob", "seed": 7}); lists of
// pictures (a splat's choices, a button's faces) are lists of shapes.
struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    // Rounded rectangle: corner radius as a fraction of the shorter side,
    // 0..0.5, so one value suits world sprites and UI panels alike.
    float cornerRadius = 0.2f;
    // Blob: the irregular splat outline grown from this seed.
    int seed = 0;
    // Polygon: the outline in local units, multiplied by the size.
    std::vector<Vec2> points;

    bool operator==(const Shape&) const = default;
};

// "rectangle", "roundedRectangle", "circle", "capsule", "polygon", "blob".
template <>
struct FieldCodec<ShapeKind> {
    static const char* typeName() { return "shape kind"; }
    static bool read(ShapeKind& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(ShapeKind kind);
};

template <>
struct FieldCodec<Shape> {
    static const char* typeName() { return "shape"; }
    static bool read(Shape& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(const Shape& shape);
};

}  // namespace engine
