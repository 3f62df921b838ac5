/*
 * Cuts each outline by the clip polygon's edges in turn, current_ carrying what is left from one
 * edge to the next.
 */
#include "engine/render/PathClipper.h"

namespace engine {
namespace {

float signedArea(std::span<const Vec2> poly) {
    float area = 0.0f;
    for (size_t i = 0, n = poly.size(); i < n; ++i) area += Vec2::cross(poly[i], poly[(i + 1) % n]);
    return area;
}

}  // namespace

// out must not be in, whose ends are being walked while out grows. Outlines cut to nothing vanish
// in close().
void PathClipper::clip(const Path& in, std::span<const Vec2> clip, Path& out) {
    if (clip.size() < 3) return;
    // The sign of the winding makes distances inside non-negative either way round.
    const float side = signedArea(clip) >= 0.0f ? 1.0f : -1.0f;
    uint32_t begin = 0;
    for (uint32_t end : in.ends()) {
        current_.assign(in.points().begin() + begin, in.points().begin() + end);
        begin = end;
        for (size_t i = 0; i < clip.size() && !current_.empty(); ++i) clipAgainstEdge(clip[i], clip[(i + 1) % clip.size()], side);
        for (Vec2 p : current_) out.add(p);
        out.close();
    }
}

void PathClipper::clipAgainstEdge(Vec2 a, Vec2 b, float side) {
    next_.clear();
    const Vec2 edge = b - a;
    auto distance = [&](Vec2 p) { return side * Vec2::cross(edge, p - a); };
    for (size_t i = 0, n = current_.size(); i < n; ++i) {
        const Vec2 p = current_[i];
        const Vec2 q = current_[(i + 1) % n];
        const float dp = distance(p);
        const float dq = distance(q);
        if (dp >= 0.0f) next_.push_back(p);
        // The ends lie on different sides, so the divisor is never zero: distances 3 and -1 cut at
        // 0.75 of the way.
        if ((dp >= 0.0f) != (dq >= 0.0f)) next_.push_back(Vec2::lerp(p, q, dp / (dp - dq)));
    }
    current_.swap(next_);
}

}  // namespace engine
