#pragma once
#include <box2d/box2d.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/RoundedShape.h"

namespace engine {

class World2D;

// One ray's cast as the broad-phase tree walk meets the shapes: the segment,
// the visit of each proxy the walk reaches, and the hit it comes to.
// Engine-internal, shared by the single ray cast and the fan.
class RayWalk2D {
public:
    RayWalk2D(const World2D& world, LayerMask mask, bool testInside);

    // Starts a ray; false when it can find nothing at all (a negative or
    // NaN distance).
    bool begin(Vec2 origin, Vec2 direction, float distance);
    // The ray has a length and direction; otherwise only a shape around the
    // origin can be hit (when inside starts are tested).
    bool casts() const { return casts_; }
    bool testsInside() const { return testInside_; }
    const b2RayCastInput& input() const { return input_; }
    // The point query box of a ray that does not cast.
    b2AABB originBox() const;

    // Box2D tree callbacks: the walk over every proxy, filtering by mask.
    bool QueryCallback(int32 proxyId);
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId);
    void setBroadPhase(const b2BroadPhase& broadPhase) { broadPhase_ = &broadPhase; }

    // Meets a proxy the mask accepts. holdsOrigin: the inside rule applies
    // and the shape holds the origin. input is null for a point query.
    // Returns 0 to end the walk, a fraction to clip the ray, -1 to pass by.
    float meet(b2Fixture& fixture, int32 childIndex, const b2RayCastInput* input, bool holdsOrigin);
    // Whether the fixture holds the origin (the inside rule's question).
    bool holds(const b2Fixture& fixture) const { return fixtureHolds(fixture, input_.p1); }

    RaycastHit2D hit() const;

private:
    float visit(int32 proxyId, const b2RayCastInput* input);

    const World2D& world_;
    const b2BroadPhase* broadPhase_ = nullptr;
    LayerMask mask_;
    bool testInside_;
    Vec2 origin_;
    Vec2 dir_;
    float distance_ = 0.0f;
    float reach_ = 0.0f;
    bool casts_ = false;
    b2RayCastInput input_{};
    b2Fixture* inside_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Vec2 normal_{};
    float fraction_ = 1.0f;
};

}  // namespace engine
