/*
 * Welds two bodies together with a Box2D weld joint at the angle they have when create() runs.
 * Both setters go through remake(), so changing the spring on an active joint also takes the
 * bodies' present angle as the new one to hold.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine {

const bool FixedJoint2D::registered_ = [] {
    auto r = registerComponent<FixedJoint2D>("FixedJoint2D");
    addBaseFields(r)
        .field("frequency", &FixedJoint2D::frequency_, FieldRange::nonNegative())
        .field("dampingRatio", &FixedJoint2D::dampingRatio_, FieldRange::nonNegative());
    return true;
}();

void FixedJoint2D::setFrequency(float hertz) {
    frequency_ = hertz;
    remake();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    remake();
}

b2Joint* FixedJoint2D::create(b2World& world, const Bodies& bodies) {
    b2WeldJointDef def;
    def.bodyA = bodies.other;
    def.bodyB = bodies.own;
    def.localAnchorA.Set(bodies.otherAnchor.x, bodies.otherAnchor.y);
    def.localAnchorB.Set(bodies.ownAnchor.x, bodies.ownAnchor.y);
    def.referenceAngle = bodies.own->GetAngle() - bodies.other->GetAngle();
    def.collideConnected = enableCollision_;
    // At frequency 0 stiffness and damping stay zero, which Box2D treats as rigid. Above 0 the
    // rotation turns springy while the anchors stay rigidly joined.
    if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    return world.CreateJoint(&def);
}

}  // namespace engine
