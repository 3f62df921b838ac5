#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Vec2.h"

namespace engine {

struct Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World2D;

// One point of a 2D contact. The normal points from the other shape toward
// this side's shape (standing on the ground gives an upward normal).
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0.0f;      // negative when the shapes overlap
    float normalImpulse = 0.0f;   // impulse the solver applied at the point
};

// What a 2D contact hook receives: the two shapes seen from the receiving
// side. Valid for the duration of the hook (a copy keeps the points but not
// the pointers' validity; keep Refs). The points are gathered on first use,
// so hooks that do not look at them cost nothing.
struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;          // this side's shape
    Collider2D* otherCollider = nullptr;     // the shape touched
    Rigidbody2D* otherRigidbody = nullptr;   // its body, or nullptr for static scenery
    Vec2 relativeVelocity;                   // other body's velocity minus this one's

    Collision2D() = default;
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);

    // The touched shape's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
    // None for an ended contact.
    int contactCount() const;
    const ContactPoint2D& contact(int index) const;
    std::span<const ContactPoint2D> contacts() const;

    // Engine-internal: where the points come from, and setting them.
    struct Source {
        World2D* world = nullptr;
        int pair = -1;
        uint32_t generation = 0;
        bool flipped = false;  // seen from the pair's second shape
    };
    void setSource(const Source& source) { source_ = source; }

private:
    void gather() const;

    mutable std::array<ContactPoint2D, kMaxContacts> points_{};
    mutable int pointCount_ = 0;
    mutable Source source_;
};

}  // namespace engine
