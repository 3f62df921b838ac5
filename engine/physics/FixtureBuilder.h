#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/ShapeList.h"

namespace engine {

// Makes the Box2D fixtures of a shape list on a body: the list's frame is
// mapped into the body's frame (rotation, translation and a mirror taken
// from frame; the scale was applied by the collider), polygons are split
// into convex pieces Box2D accepts, chains become two-sided segments, and
// degenerate pieces are left out. Engine-internal.
class FixtureBuilder {
public:
    // Splits frame into its scale (absolute) and the rest.
    explicit FixtureBuilder(const Affine2& frame);
    Vec2 scale() const { return scale_; }
    bool degenerate() const { return scale_.x <= 0.0f || scale_.y <= 0.0f; }

    void build(b2Body& body, const ShapeList& shapes, const b2FixtureDef& proto, PoolVector<b2Fixture*>& out);

private:
    Vec2 map(Vec2 p) const;
    void addPolygon(b2Body& body, std::span<const Vec2> outline, float rounding, const b2FixtureDef& proto,
                    PoolVector<b2Fixture*>& out);

    Vec2 scale_;
    float cos_ = 1.0f;
    float sin_ = 0.0f;
    float mirror_ = 1.0f;
    Vec2 offset_;
    PoolVector<Vec2> mapped_;
    PoolVector<Vec2> piecePoints_;
    PoolVector<ConvexPiece> pieces_;
};

}  // namespace engine
