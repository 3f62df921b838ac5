/*
 * Ends, maps and measures outlines that share one point array, where start_ marks the first point
 * of the one still open.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Path::close() {
    if (points_.size() - start_ < 3) {
        // Cutting back to start_ leaves the finished outlines untouched.
        points_.resize(start_);
        return;
    }
    ends_.push_back(uint32_t(points_.size()));
    start_ = points_.size();
}

void Path::transform(const Affine2& m, size_t from) {
    for (size_t i = from; i < points_.size(); ++i) points_[i] = m.apply(points_[i]);
}

// On false, lo and hi may hold a partial box.
bool Path::bounds(Vec2& lo, Vec2& hi) const {
    if (points_.empty()) return false;
    lo = hi = points_[0];
    for (Vec2 p : points_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return true;
}

}  // namespace engine
