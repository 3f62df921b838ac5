/*
 * Describes a circle to the physics, rebuilding it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeList.h"

namespace engine {

const bool CircleCollider2D::registered_ = [] {
    auto r = registerComponent<CircleCollider2D>("CircleCollider2D");
    addBaseFields(r).field("radius", &CircleCollider2D::radius_, FieldRange::worldSize());
    return true;
}();

void CircleCollider2D::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::describe(ShapeList& out, Vec2 scale) const {
    // A circle stays round under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5, while the
    // offset scales per axis.
    out.addCircle(Vec2::scale(offset_, scale), radius_ * std::max(scale.x, scale.y));
}

}  // namespace engine
