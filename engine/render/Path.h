#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

namespace engine {

// Closed outlines in pixel coordinates: the input of the rasteriser. Its
// owner keeps and reuses it, so building a frame allocates nothing once warm.
class Path {
public:
    void clear() {
        points_.clear();
        ends_.clear();
        start_ = 0;
    }
    void add(Vec2 p) { points_.push_back(p); }
    // Ends the outline begun after the previous close; fewer than three
    // points enclose nothing and are dropped.
    void close();
    // Maps every point added since from (a point index) by m.
    void transform(const Affine2& m, size_t from = 0);

    bool empty() const { return ends_.empty(); }
    size_t size() const { return points_.size(); }
    const std::vector<Vec2>& points() const { return points_; }
    // One past the last point of each outline.
    const std::vector<uint32_t>& ends() const { return ends_; }
    // The box around every point; false when there is none or a point is
    // not finite.
    bool bounds(Vec2& lo, Vec2& hi) const;
    // The same outlines point for point.
    bool operator==(const Path&) const = default;

private:
    std::vector<Vec2> points_;
    std::vector<uint32_t> ends_;
    size_t start_ = 0;
};

}  // namespace engine
