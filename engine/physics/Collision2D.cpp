/*
 * Hands contact hooks the two shapes and fetches the contact points from the world the first time
 * they are asked for. The point readers call gather() first, and a copy makes its original gather
 * before taking the points, so the copy holds its own and no longer needs the world for them.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"

namespace engine {

Collision2D::Collision2D(const Collision2D& other)
    : collider(other.collider),
      otherCollider(other.otherCollider),
      otherRigidbody(other.otherRigidbody),
      relativeVelocity(other.relativeVelocity) {
    other.gather();
    points_ = other.points_;
    pointCount_ = other.pointCount_;
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this != &other) {
        collider = other.collider;
        otherCollider = other.otherCollider;
        otherRigidbody = other.otherRigidbody;
        relativeVelocity = other.relativeVelocity;
        other.gather();
        points_ = other.points_;
        pointCount_ = other.pointCount_;
        // A source left from before would make the next gather() overwrite the points just copied.
        source_ = {};
    }
    return *this;
}

void Collision2D::gather() const {
    if (!source_.world) return;
    const Source source = source_;
    // Cleared before the call so later reads return at once, even when the count is zero.
    source_ = {};
    pointCount_ = source.world->gatherPoints(source.pair, source.generation, source.flipped, points_);
}

GameObject& Collision2D::gameObject() const { return otherCollider->gameObject(); }

Transform& Collision2D::transform() const { return otherCollider->transform(); }

int Collision2D::contactCount() const {
    gather();
    return pointCount_;
}

const ContactPoint2D& Collision2D::contact(int index) const {
    gather();
    return points_[size_t(index)];
}

std::span<const ContactPoint2D> Collision2D::contacts() const {
    gather();
    return {points_.data(), size_t(pointCount_)};
}

}  // namespace engine
