#pragma once
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Segment2D.h"
#include "engine/core/Vec2.h"
#include "engine/physics/FanRay2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class RayWalk2D;
class World2D;

// Several rays (from one origin, or segments each from its own start)
// answered with one walk of the broad-phase tree. The walk collects the
// proxies over the box around all the rays in the tree's own order; each
// ray then meets them as its own tree walk would (the tree's node test
// against the ray's clipped segment, then the single ray's visit), so every
// ray gets exactly the single cast's hit. The list is kept between calls:
// no allocation once it has grown.
// Engine-internal, owned by World2D.
class RayFan2D {
public:
    // Room for the shapes around a particle burst's rays up front, so the
    // first bursts of a round do not grow the list.
    static constexpr size_t kLeavesUpFront = 512;
    RayFan2D() { leaves_.reserve(kLeavesUpFront); }

    void cast(const World2D& world, const b2BroadPhase& broadPhase, Vec2 origin, std::span<const FanRay2D> rays,
              LayerMask mask, bool testInside, std::span<RaycastHit2D> hits);
    // Each segment as a line cast from its start to its end.
    void castSegments(const World2D& world, const b2BroadPhase& broadPhase, std::span<const Segment2D> segments,
                      LayerMask mask, bool testInside, std::span<RaycastHit2D> hits);

    // The tree's query callback: collects the proxies the mask accepts.
    bool QueryCallback(int32 proxyId);

private:
    struct Leaf {
        b2AABB box;  // the proxy's fat box, as the tree tests it
        b2Fixture* fixture;
        int32 child;
        int8 holdsOrigin;  // -1 until asked
    };
    // The box around every ray's segment (and origin); false when no ray
    // can meet anything.
    bool boundsOf(RayWalk2D& walk, Vec2 origin, std::span<const FanRay2D> rays, b2AABB& bounds) const;
    bool boundsOf(RayWalk2D& walk, std::span<const Segment2D> segments, b2AABB& bounds) const;
    // Forgets the leaves of the last call; the new walk collects them.
    void reset(const World2D& world, const b2BroadPhase& broadPhase, LayerMask mask);
    // The ray begun on the walk, against the gathered leaves.
    void castBegun(RayWalk2D& walk);
    void castAlong(RayWalk2D& walk);
    void pointAt(RayWalk2D& walk);
    bool holds(Leaf& leaf, const RayWalk2D& walk);
    // A ray from another origin: what the leaves held no longer counts.
    void forgetOrigin();

    std::vector<Leaf> leaves_;
    const World2D* world_ = nullptr;
    const b2BroadPhase* broadPhase_ = nullptr;
    LayerMask mask_;
};

}  // namespace engine
