/*
 * Builds a Box2D distance joint that acts as a spring or, at zero frequency, as a rod. The setters
 * store their value and call remake, since the settings enter the joint only through the
 * definition filled in create.
 */
#include "engine/physics/SpringJoint2D.h"

#include <cfloat>

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine {

const bool SpringJoint2D::registered_ = [] {
    auto r = registerComponent<SpringJoint2D>("SpringJoint2D");
    addBaseFields(r)
        .field("frequency", &SpringJoint2D::frequency_, FieldRange::nonNegative())
        .field("dampingRatio", &SpringJoint2D::dampingRatio_, FieldRange::nonNegative())
        .field("distance", &SpringJoint2D::distance_, FieldRange::nonNegative(2 * FieldRange::kWorldExtent))
        .field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_);
    return true;
}();

void SpringJoint2D::setFrequency(float hertz) {
    frequency_ = hertz;
    remake();
}

void SpringJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    remake();
}

void SpringJoint2D::setDistance(float distance) {
    distance_ = distance;
    remake();
}

void SpringJoint2D::setAutoConfigureDistance(bool on) {
    autoConfigureDistance_ = on;
    remake();
}

b2Joint* SpringJoint2D::create(b2World& world, const Bodies& bodies) {
    b2DistanceJointDef def;
    def.bodyA = bodies.other;
    def.bodyB = bodies.own;
    def.localAnchorA.Set(bodies.otherAnchor.x, bodies.otherAnchor.y);
    def.localAnchorB.Set(bodies.ownAnchor.x, bodies.ownAnchor.y);
    def.collideConnected = enableCollision_;
    if (autoConfigureDistance_) {
        // The measured length replaces distance_ itself, so distance() then reports it. Anchors at
        // (0, 0) and (3, 4) give 5.
        distance_ = (bodies.own->GetWorldPoint(def.localAnchorB) - bodies.other->GetWorldPoint(def.localAnchorA))
                        .Length();
    }
    def.length = distance_;
    if (frequency_ > 0.0f) {
        // Stiffness and damping depend on the masses of both bodies, so they are worked out here,
        // where both are known. The wide limits leave the spring alone to act on the length.
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else {
        // Equal limits leave the length no play, which makes the rod.
        def.minLength = def.maxLength = distance_;
    }
    return world.CreateJoint(&def);
}

}  // namespace engine
