/*
 * Moves a body by its velocity in steps. Forces gather in force_ until integrate turns them, with
 * gravity, into velocity and then into motion: x and y go to the object's transform, z into z_.
 */
#include "engine/physics/Rigidbody3D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec3Codec.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

const bool Rigidbody3D::registered_ = [] {
    registerComponent<Rigidbody3D>("Rigidbody3D")
        .field("isKinematic", &Rigidbody3D::isKinematic_)
        .field("useGravity", &Rigidbody3D::useGravity_)
        .field("mass", &Rigidbody3D::mass_, FieldRange::positive())
        .field("depth", &Rigidbody3D::z_, FieldRange::world())
        .state([](const Rigidbody3D& rb) { return rb.liveState(); });
    return true;
}();

void Rigidbody3D::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    sleeping_ = false;
}

void Rigidbody3D::addForce(Vec3 force, ForceMode3D mode) {
    // An impulse changes the velocity at once: 6 on a mass of 2 adds 3. A force waits for
    // integrate, which scales it by the step's length.
    if (mode == ForceMode3D::Impulse) velocity_ = velocity_ + force * (1.0f / mass_);
    else force_ = force_ + force;
    sleeping_ = false;
}

void Rigidbody3D::setMass(float mass) { mass_ = std::max(mass, 1e-4f); }

Vec3 Rigidbody3D::position() const { return {transform().position(), z_}; }

void Rigidbody3D::onEnable() {
    // The registered field writes mass_ without passing through setMass, so the floor is applied
    // again before anything divides by the mass.
    mass_ = std::max(mass_, 1e-4f);
    if (PhysicsWorld3D* w = PhysicsWorld3D::of(gameObject().runtime())) w->add(*this);
}

void Rigidbody3D::onDisable() {
    if (PhysicsWorld3D* w = PhysicsWorld3D::of(gameObject().runtime())) w->remove(*this);
}

void Rigidbody3D::integrate(Vec3 gravity, float dt) {
    if (isKinematic_ || sleeping_) {
        // Dropped, not kept, so that no stored force bursts out when the body moves again.
        force_ = {};
        return;
    }
    if (useGravity_) velocity_ = velocity_ + gravity * dt;
    velocity_ = velocity_ + force_ * (dt / mass_);
    force_ = {};
    Transform& t = transform();
    t.setPosition(t.position() + velocity_.xy() * dt);
    z_ += velocity_.z * dt;
}

FieldValue Rigidbody3D::liveState() const {
    return FieldValue::record({{"velocity", FieldValue::list({velocity_.x, velocity_.y, velocity_.z})}, {"sleeping", sleeping_}});
}

}  // namespace engine
