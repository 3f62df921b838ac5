/*
 * Carries one ray past the shapes it meets and keeps the result so far. begin clears the last
 * result and must come first; meet then records a surface hit or a shape around the origin, and
 * hit() lets the latter win. The tree callbacks also need setBroadPhase beforehand, while direct
 * calls to meet do not.
 */
#include "engine/physics/RayWalk2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"

namespace engine {

RayWalk2D::RayWalk2D(const World2D& world, LayerMask mask, bool testInside)
    : world_(world), mask_(mask), testInside_(testInside) {}

bool RayWalk2D::begin(Vec2 origin, Vec2 direction, float distance) {
    inside_ = nullptr;
    fixture_ = nullptr;
    fraction_ = 1.0f;
    // Written as a negation so that NaN is refused too.
    if (!(distance >= 0.0f)) return false;
    const float len = direction.magnitude();
    origin_ = origin;
    dir_ = len > 1e-12f ? direction / len : Vec2{};
    distance_ = distance;
    // The cap keeps the end point finite even for an infinite distance.
    reach_ = std::min(distance, float(1e4));
    casts_ = len > 1e-12f && reach_ > 0.0f;
    input_.p1 = toB2(origin);
    input_.p2 = toB2(origin + dir_ * reach_);
    input_.maxFraction = 1.0f;
    return true;
}

b2AABB RayWalk2D::originBox() const {
    b2AABB box;
    box.lowerBound = input_.p1;
    box.upperBound = input_.p1;
    return box;
}

bool RayWalk2D::QueryCallback(int32 proxyId) { return visit(proxyId, nullptr) != 0.0f; }

float RayWalk2D::RayCastCallback(const b2RayCastInput& input, int32 proxyId) { return visit(proxyId, &input); }

float RayWalk2D::visit(int32 proxyId, const b2RayCastInput* input) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_->GetUserData(proxyId));
    b2Fixture& f = *proxy->fixture;
    // A negative value makes the tree's ray cast go on unclipped; the point query goes on as well,
    // since only 0 stops it.
    if (!world_.acceptsQuery(&f, mask_)) return -1.0f;
    return meet(f, proxy->childIndex, input, testInside_ && holds(f));
}

float RayWalk2D::meet(b2Fixture& f, int32 childIndex, const b2RayCastInput* input, bool holdsOrigin) {
    if (holdsOrigin) {
        inside_ = &f;
        return 0.0f;
    }
    b2RayCastOutput out;
    if (!input || !rayCastFixture(f, &out, *input, childIndex)) return input ? input->maxFraction : -1.0f;
    fixture_ = &f;
    normal_ = out.normal;
    fraction_ = out.fraction;
    return out.fraction;
}

RaycastHit2D RayWalk2D::hit() const {
    RaycastHit2D hit;
    if (inside_) {
        hit.collider = colliderOf(inside_);
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.point = origin_;
        hit.normal = -dir_;
        return hit;
    }
    if (!fixture_) return hit;
    hit.collider = colliderOf(fixture_);
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.distance = fraction_ * reach_;
    hit.point = origin_ + dir_ * hit.distance;
    hit.normal = fromB2(normal_);
    // The hit's fraction is of the distance asked for, not of the capped reach: 0.5 on a cast of
    // 20000 is distance 5000 and fraction 0.25.
    hit.fraction = distance_ > 0.0f && std::isfinite(distance_) ? hit.distance / distance_ : fraction_;
    return hit;
}

}  // namespace engine
