/*
 * Reads and writes shapes as field values. A shape comes either as a bare kind name or as a record
 * with a kind and optional extras; writing gives the record form, with only the extra that its
 * kind uses. Names and kinds are matched through one table, so both directions agree.
 */
#include "engine/render/Shape.h"

#include "engine/core/EnumCodec.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, ShapeKind> kShapeKindNames[] = {
    {"rectangle", ShapeKind::Rectangle},
    {"roundedRectangle", ShapeKind::RoundedRectangle},
    {"circle", ShapeKind::Circle},
    {"capsule", ShapeKind::Capsule},
    {"polygon", ShapeKind::Polygon},
    {"blob", ShapeKind::Blob},
};

}  // namespace

bool FieldCodec<ShapeKind>::read(ShapeKind& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kShapeKindNames}.read(out, j, ctx);
}

FieldValue FieldCodec<ShapeKind>::write(ShapeKind kind) { return EnumCodec{kShapeKindNames}.write(kind); }

bool FieldCodec<Shape>::read(Shape& out, const FieldValue& j, LoadContext& ctx) {
    // Starting from the defaults means that keys left out do not keep values from an earlier read.
    out = Shape{};
    if (j.isText()) return FieldCodec<ShapeKind>::read(out.kind, j, ctx);
    if (!j.isRecord() || !j.has("kind"))
        return ctx.fail("expected a shape name or {\"kind\": ..., \"cornerRadius\", \"seed\", \"points\"}");
    if (!FieldCodec<ShapeKind>::read(out.kind, j["kind"], ctx)) return false;
    if (j.has("cornerRadius") && !FieldCodec<float>::read(out.cornerRadius, j["cornerRadius"], ctx)) return false;
    if (j.has("seed") && !FieldCodec<int>::read(out.seed, j["seed"], ctx)) return false;
    if (j.has("points") && !FieldCodec<std::vector<Vec2>>::read(out.points, j["points"], ctx)) return false;
    if (out.kind == ShapeKind::Polygon && out.points.size() < 3) return ctx.fail("a polygon needs at least 3 points");
    return true;
}

FieldValue FieldCodec<Shape>::write(const Shape& shape) {
    FieldValue j = FieldValue::record({{"kind", FieldCodec<ShapeKind>::write(shape.kind)}});
    // A radius, seed or point list that the kind does not use is left out, so it does not survive
    // a write and a read.
    if (shape.kind == ShapeKind::RoundedRectangle) j.set("cornerRadius", shape.cornerRadius);
    if (shape.kind == ShapeKind::Blob) j.set("seed", shape.seed);
    if (shape.kind == ShapeKind::Polygon) j.set("points", FieldCodec<std::vector<Vec2>>::write(shape.points));
    return j;
}

}  // namespace engine
