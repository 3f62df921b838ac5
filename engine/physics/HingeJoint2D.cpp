/*
 * Pins two bodies at an anchor with a Box2D revolute joint and works out turns that respect its
 * limits. Angles are degrees here and radians in Box2D. The setters remake an active joint, so the
 * pose of that moment becomes joint angle 0 and the limits count from there.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

const bool HingeJoint2D::registered_ = [] {
    auto r = registerComponent<HingeJoint2D>("HingeJoint2D");
    addBaseFields(r)
        .field("useLimits", &HingeJoint2D::useLimits_)
        .field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .field("upperAngle", &HingeJoint2D::upperAngle_);
    return true;
}();

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    remake();
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    remake();
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(handle());
    return j ? j->GetJointAngle() * math::kRad2Deg : 0.0f;
}

float HingeJoint2D::turnWithinLimits(float targetDegrees, float connectedTurnDegrees) const {
    const Rigidbody2D* own = attachedRigidbody();
    if (!own) return 0.0f;
    const float shortest = math::deltaAngle(own->rotation(), targetDegrees);
    if (!useLimits_ || !isConnected()) return shortest;
    const float lower = std::min(lowerAngle_, upperAngle_);
    const float upper = std::max(lowerAngle_, upperAngle_);
    const float now = jointAngle();
    // Where the joint ends after the shortest turn; every whole turn k
    // added to it reaches the same world angle.
    const float end = now + shortest - connectedTurnDegrees;
    // The whole turns that put the end inside the limits run from firstInside to lastInside. With
    // limits -180 to 180, now at 170 and a shortest turn of 20, end is 190 and both are -1, so the
    // result is -340.
    const float firstInside = std::ceil((lower - end) / 360.0f);
    const float lastInside = std::floor((upper - end) / 360.0f);
    float k = 0.0f;
    if (firstInside <= lastInside) {
        // Rounding finds the whole turn that ends closest to now, and the clamp keeps it among
        // those inside.
        k = std::clamp(std::round((now - end) / 360.0f), firstInside, lastInside);
    } else {
        // The ends just below and just above the limits: the nearer wins.
        const float belowBy = lower - (end + lastInside * 360.0f);
        const float aboveBy = end + firstInside * 360.0f - upper;
        // With none inside, firstInside is lastInside + 1. For limits 0 to 180 and an end of 190,
        // belowBy is 170 and aboveBy 10, so k is 0.
        k = belowBy <= aboveBy ? lastInside : firstInside;
    }
    return shortest + k * 360.0f;
}

b2Joint* HingeJoint2D::create(b2World& world, const Bodies& bodies) {
    b2RevoluteJointDef def;
    def.bodyA = bodies.other;
    def.bodyB = bodies.own;
    def.localAnchorA.Set(bodies.otherAnchor.x, bodies.otherAnchor.y);
    def.localAnchorB.Set(bodies.ownAnchor.x, bodies.ownAnchor.y);
    def.referenceAngle = bodies.own->GetAngle() - bodies.other->GetAngle();
    def.collideConnected = enableCollision_;
    def.enableLimit = useLimits_;
    // Box2D needs lower <= upper, so limits given in reverse are put in order.
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * math::kDeg2Rad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * math::kDeg2Rad;
    return world.CreateJoint(&def);
}

}  // namespace engine
