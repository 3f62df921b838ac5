/*
 * Answers many casts with one broad-phase query. Each ray is begun once to find the box around
 * them all, the query gathers the accepted fixtures in that box as leaves, and each ray is then
 * begun again and run over those leaves. reset must come before the query, because the callback
 * reads the broad phase and mask it stores. One walk object serves all the rays, so a hit is read
 * before the next ray begins.
 */
#include "engine/physics/RayFan2D.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/RayWalk2D.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {

// The tree's test of a node against a ray: the box of the segment up to the
// ray's current fraction, then the separating axis of the segment's line.
class SegmentTest {
public:
    explicit SegmentTest(const b2RayCastInput& input) : p1_(input.p1), p2_(input.p2) {
        b2Vec2 r = p2_ - p1_;
        r.Normalize();
        // The unit normal of the ray's line: a ray along (1, 0) gives (0, 1).
        v_ = b2Cross(1.0f, r);
        absV_ = b2Abs(v_);
        clip(input.maxFraction);
    }
    void clip(float maxFraction) {
        // Measured on the full segment, so a new fraction replaces the last one and does not
        // multiply with it.
        const b2Vec2 t = p1_ + maxFraction * (p2_ - p1_);
        box_.lowerBound = b2Min(p1_, t);
        box_.upperBound = b2Max(p1_, t);
    }
    const b2AABB& box() const { return box_; }
    bool passes(const b2AABB& node) const {
        if (!b2TestOverlap(node, box_)) return false;
        const b2Vec2 c = node.GetCenter();
        const b2Vec2 h = node.GetExtents();
        // Misses when the box's centre is farther from the line than its half extents reach: for a
        // ray along the x axis, a box centred at (3, 2) with half extents (1, 1) gives 2 - 1 > 0.
        return !(b2Abs(b2Dot(v_, p1_ - c)) - b2Dot(absV_, h) > 0.0f);
    }

private:
    b2Vec2 p1_, p2_, v_, absV_;
    b2AABB box_;
};

// A segment begun on the walk as Physics2D::linecast begins it.
bool beginSegment(RayWalk2D& walk, const Segment2D& segment) {
    const Vec2 d = segment.end - segment.start;
    // A segment with equal ends still begins, but can then only find a shape around its start.
    return walk.begin(segment.start, d, d.magnitude());
}

void include(b2AABB& bounds, bool& any, const b2AABB& box) {
    if (any) {
        bounds.Combine(box);
    } else {
        // The caller's box is not set before this point, so the first one is copied, not combined.
        bounds = box;
        any = true;
    }
}

}  // namespace

void RayFan2D::cast(const World2D& world, const b2BroadPhase& broadPhase, Vec2 origin,
                    std::span<const FanRay2D> rays, LayerMask mask, bool testInside, std::span<RaycastHit2D> hits) {
    reset(world, broadPhase, mask);
    RayWalk2D walk(world, mask, testInside);
    b2AABB bounds;
    // With nothing to query the leaves stay empty, and every ray that begins ends with an empty
    // hit.
    if (boundsOf(walk, origin, rays, bounds)) broadPhase.Query(this, bounds);
    const size_t count = std::min(rays.size(), hits.size());
    for (size_t i = 0; i < count; ++i) {
        // Begun with the same values as in boundsOf, so the ray stays inside the box its leaves
        // were gathered from.
        if (!walk.begin(origin, rays[i].direction, std::min(rays[i].distance, Physics2D::kMaxCastDistance))) {
            hits[i] = {};
            continue;
        }
        castBegun(walk);
        hits[i] = walk.hit();
    }
}

void RayFan2D::castSegments(const World2D& world, const b2BroadPhase& broadPhase,
                            std::span<const Segment2D> segments, LayerMask mask, bool testInside,
                            std::span<RaycastHit2D> hits) {
    reset(world, broadPhase, mask);
    RayWalk2D walk(world, mask, testInside);
    b2AABB bounds;
    if (boundsOf(walk, segments, bounds)) broadPhase.Query(this, bounds);
    const size_t count = std::min(segments.size(), hits.size());
    for (size_t i = 0; i < count; ++i) {
        if (!beginSegment(walk, segments[i])) {
            hits[i] = {};
            continue;
        }
        // The last segment's answers were for another start point; cast needs no such call because
        // its rays share one origin.
        forgetOrigin();
        castBegun(walk);
        hits[i] = walk.hit();
    }
}

void RayFan2D::reset(const World2D& world, const b2BroadPhase& broadPhase, LayerMask mask) {
    world_ = &world;
    broadPhase_ = &broadPhase;
    mask_ = mask;
    leaves_.clear();
}

void RayFan2D::castBegun(RayWalk2D& walk) {
    if (walk.casts()) castAlong(walk);
    else if (walk.testsInside()) pointAt(walk);
}

bool RayFan2D::QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_->GetUserData(proxyId));
    if (world_->acceptsQuery(proxy->fixture, mask_))
        leaves_.push_back({broadPhase_->GetFatAABB(proxyId), proxy->fixture, proxy->childIndex, -1});
    // True keeps the query going, so one accepted proxy does not end the gathering.
    return true;
}

bool RayFan2D::boundsOf(RayWalk2D& walk, Vec2 origin, std::span<const FanRay2D> rays, b2AABB& bounds) const {
    bool any = false;
    for (const FanRay2D& ray : rays) {
        if (!walk.begin(origin, ray.direction, std::min(ray.distance, Physics2D::kMaxCastDistance))) continue;
        if (walk.casts()) include(bounds, any, SegmentTest(walk.input()).box());
        else if (walk.testsInside()) include(bounds, any, walk.originBox());
    }
    return any;
}

bool RayFan2D::boundsOf(RayWalk2D& walk, std::span<const Segment2D> segments, b2AABB& bounds) const {
    bool any = false;
    for (const Segment2D& segment : segments) {
        if (!beginSegment(walk, segment)) continue;
        if (walk.casts()) include(bounds, any, SegmentTest(walk.input()).box());
        else if (walk.testsInside()) include(bounds, any, walk.originBox());
    }
    return any;
}

// The leaves in the order the ray's own walk meets them, clipping as it goes.
void RayFan2D::castAlong(RayWalk2D& walk) {
    b2RayCastInput input = walk.input();
    SegmentTest segment(input);
    for (Leaf& leaf : leaves_) {
        if (!segment.passes(leaf.box)) continue;
        const float value = walk.meet(*leaf.fixture, leaf.child, &input, holds(leaf, walk));
        // Zero means the shape holds the origin or is hit right at it, so nothing nearer can
        // follow.
        if (value == 0.0f) return;
        if (value > 0.0f) {
            // A miss returns the present fraction and changes nothing. A hit at 0.6 cuts the ray
            // there, so leaves wholly beyond it fail the segment test from then on.
            input.maxFraction = value;
            segment.clip(value);
        }
    }
}

// A ray without length: the point query's walk.
void RayFan2D::pointAt(RayWalk2D& walk) {
    const b2AABB point = walk.originBox();
    for (Leaf& leaf : leaves_) {
        // Without a ray input, meet can only report a shape that holds the point.
        if (b2TestOverlap(leaf.box, point) && walk.meet(*leaf.fixture, leaf.child, nullptr, holds(leaf, walk)) == 0.0f)
            return;
    }
}

// Rays sharing an origin ask each shape at most once.
bool RayFan2D::holds(Leaf& leaf, const RayWalk2D& walk) {
    if (!walk.testsInside()) return false;
    if (leaf.holdsOrigin < 0) leaf.holdsOrigin = walk.holds(*leaf.fixture) ? 1 : 0;
    return leaf.holdsOrigin == 1;
}

void RayFan2D::forgetOrigin() {
    for (Leaf& leaf : leaves_) leaf.holdsOrigin = -1;
}

}  // namespace engine
