/*
 * Describes a box to the physics as a four-cornered polygon, rebuilt only when a setter really
 * changes a value.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

const bool BoxCollider2D::registered_ = [] {
    auto r = registerComponent<BoxCollider2D>("BoxCollider2D");
    addBaseFields(r).field("size", &BoxCollider2D::size_, FieldRange::worldSize())
        .field("edgeRadius", &BoxCollider2D::edgeRadius_, FieldRange::nonNegative(FieldRange::kWorldExtent));
    return true;
}();

void BoxCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::setEdgeRadius(float radius) {
    if (edgeRadius_ == radius) return;
    edgeRadius_ = radius;
    shapeChanged();
}

void BoxCollider2D::describe(ShapeList& out, Vec2 scale) const {
    const Vec2 c = Vec2::scale(offset_, scale);
    const Vec2 h = Vec2::scale(size_, scale) * 0.5f;
    // Size (2, 1) at scale (3, 1) without offset gives h = (3, 0.5), so the corners run
    // counter-clockwise from (-3, -0.5) to (-3, 0.5). The edge radius is passed on unscaled.
    const Vec2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    out.addPolygon(corners, edgeRadius_);
}

}  // namespace engine
