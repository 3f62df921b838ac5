#pragma once
#include "engine/core/Vec2.h"

namespace engine {

struct Collider3D;
class GameObject;
class Rigidbody3D;
class Transform;

// Where two 3D shapes met. The normal points from the other shape toward
// this side's shape.
struct ContactPoint3D {
    Vec3 point;
    Vec3 normal;
    float separation = 0.0f;  // negative: how deep the shapes overlap
};

// What a 3D contact hook receives, seen from the receiving side. Valid for
// the duration of the hook.
struct Collision3D {
    Collider3D* collider = nullptr;         // this side's shape
    Collider3D* otherCollider = nullptr;    // the shape touched
    Rigidbody3D* otherRigidbody = nullptr;  // its body, or nullptr
    Vec3 relativeVelocity;                  // other body's velocity minus this one's
    ContactPoint3D point;
    int pointCount = 0;                     // 1 when the contact begins, 0 when it ends

    GameObject& gameObject() const;
    Transform& transform() const;
    int contactCount() const { return pointCount; }
    const ContactPoint3D& contact(int) const { return point; }
};

}  // namespace engine
