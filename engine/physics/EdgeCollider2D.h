#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through the points (two-sided, so it blocks from both
// sides), shifted by the offset; edgeRadius thickens it.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float radius);

protected:
    void describe(ShapeList& out, Vec2 scale) const override;

private:
    static const bool registered_;
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
