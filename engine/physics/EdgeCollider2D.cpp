/*
 * Describes an open line of points as one chain for the fixture building, and calls shapeChanged()
 * when the points or the radius are set.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeList.h"

namespace engine {

const bool EdgeCollider2D::registered_ = [] {
    auto r = registerComponent<EdgeCollider2D>("EdgeCollider2D");
    addBaseFields(r).field("points", &EdgeCollider2D::points_, FieldRange::world())
        .field("edgeRadius", &EdgeCollider2D::edgeRadius_, FieldRange::nonNegative(FieldRange::kWorldExtent));
    return true;
}();

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::setEdgeRadius(float radius) {
    if (edgeRadius_ == radius) return;
    edgeRadius_ = radius;
    shapeChanged();
}

// The offset is added before scaling: point (1, 0) with offset (1, 0) and scale (2, 1) lands at
// (4, 0). The radius takes the larger scale, so 0.1 becomes 0.2.
void EdgeCollider2D::describe(ShapeList& out, Vec2 scale) const {
    std::vector<Vec2> line;
    line.reserve(points_.size());
    for (Vec2 p : points_) line.push_back(Vec2::scale(p + offset_, scale));
    out.addChain(line, edgeRadius_ * std::max(scale.x, scale.y));
}

}  // namespace engine
