#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Vec2.h"

namespace engine {

class PhysicsWorld3D;

enum class ForceMode3D { Force, Impulse };

// A body of the small 3D layer: it moves by its velocity (and gravity when
// useGravity), carrying its object in x and y and keeping its own depth z.
// A kinematic body stays where its transform puts it. Sleeping bodies do
// not move until woken.
class Rigidbody3D : public Component {
public:
    static constexpr int executionOrder = -100;

    Vec3 velocity() const { return velocity_; }
    // Wakes the body.
    void setVelocity(Vec3 velocity);
    void addForce(Vec3 force, ForceMode3D mode = ForceMode3D::Force);
    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic) { isKinematic_ = kinematic; }
    // x and y from the object, z the body's own depth.
    Vec3 position() const;
    float depth() const { return z_; }
    void setDepth(float z) { z_ = z; }

    bool isSleeping() const { return sleeping_; }
    void sleep() { sleeping_ = true; }
    void wakeUp() { sleeping_ = false; }

    void onEnable() override;
    void onDisable() override;

    FieldValue liveState() const;

private:
    friend class PhysicsWorld3D;
    static const bool registered_;
    void integrate(Vec3 gravity, float dt);

    bool isKinematic_ = false;
    bool useGravity_ = false;
    float mass_ = 1.0f;
    float z_ = 0.0f;
    Vec3 velocity_{};
    Vec3 force_{};
    bool sleeping_ = false;
    int listIndex_ = -1;
};

}  // namespace engine
