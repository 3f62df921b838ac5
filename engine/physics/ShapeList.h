#pragma once
#include <span>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// The geometry of one collider as circles, polygons (any simple outline,
// split into convex pieces later) and open chains of segments, in the
// collider object's frame with its scale applied. Engine-internal.
class ShapeList {
public:
    enum class Kind { Circle, Polygon, Chain };
    struct Part {
        Kind kind;
        Vec2 center;      // circles
        float radius;     // circles; polygons and chains: the rounding they touch at (the skin at least)
        size_t first;     // polygons and chains: range in points()
        size_t count;
    };

    void clear() {
        parts_.clear();
        points_.clear();
    }
    void addCircle(Vec2 center, float radius) { parts_.push_back({Kind::Circle, center, radius, 0, 0}); }
    void addPolygon(std::span<const Vec2> outline, float rounding = 0.0f) { addPoints(Kind::Polygon, outline, rounding); }
    void addChain(std::span<const Vec2> points, float rounding = 0.0f) { addPoints(Kind::Chain, points, rounding); }

    const std::vector<Part>& parts() const { return parts_; }
    std::span<const Vec2> pointsOf(const Part& part) const { return {points_.data() + part.first, part.count}; }

private:
    void addPoints(Kind kind, std::span<const Vec2> pts, float rounding) {
        parts_.push_back({kind, {}, rounding, points_.size(), pts.size()});
        points_.insert(points_.end(), pts.begin(), pts.end());
    }
    std::vector<Part> parts_;
    std::vector<Vec2> points_;
};

}  // namespace engine
