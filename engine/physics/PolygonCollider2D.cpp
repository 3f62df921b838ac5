/*
 * Registers the editable points and gives the physics their outline.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

const bool PolygonCollider2D::registered_ = [] {
    auto r = registerComponent<PolygonCollider2D>("PolygonCollider2D");
    addBaseFields(r).field("points", &PolygonCollider2D::points_, FieldRange::world());
    return true;
}();

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::describe(ShapeList& out, Vec2 scale) const {
    std::vector<Vec2> outline;
    outline.reserve(points_.size());
    // The offset is scaled too: point (0.5, 0.5), offset (1, 0) and scale (2, 2) give (3, 1).
    for (Vec2 p : points_) outline.push_back(Vec2::scale(p + offset_, scale));
    out.addPolygon(outline);
}

}  // namespace engine
