#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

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

b2Joint* HingeJoint2D::create(b2World& world, const Bodies& bodies) {
    b2RevoluteJointDef def;
    def.bodyA = bodies.other;
    def.bodyB = bodies.own;
    def.localAnchorA.Set(bodies.otherAnchor.x, bodies.otherAnchor.y);
    def.localAnchorB.Set(bodies.ownAnchor.x, bodies.ownAnchor.y);
    def.referenceAngle = bodies.own->GetAngle() - bodies.other->GetAngle();
    def.collideConnected = enableCollision_;
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * math::kDeg2Rad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * math::kDeg2Rad;
    return world.CreateJoint(&def);
}

}  // namespace engine
