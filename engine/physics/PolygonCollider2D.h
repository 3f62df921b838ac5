#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline of points (either winding, convex or not) shifted by the
// offset; split into convex pieces for the physics.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void describe(ShapeList& out, Vec2 scale) const override;

private:
    static const bool registered_;
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
