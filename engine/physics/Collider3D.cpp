/*
 * Keeps a 3D shape listed with the runtime's physics world while it is enabled, and works out
 * where its center lies in world space. placeCenter() gives position and turn; the extents and the
 * sphere flag stay at their defaults for the shape's own place() to fill in.
 */
#include "engine/physics/Collider3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"

namespace engine {

Rigidbody3D* Collider3D::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody3D>(); }

void Collider3D::onEnable() {
    if (PhysicsWorld3D* w = PhysicsWorld3D::of(gameObject().runtime())) w->add(*this);
}

void Collider3D::onDisable() {
    if (PhysicsWorld3D* w = PhysicsWorld3D::of(gameObject().runtime())) w->remove(*this);
}

Collider3D::Placement Collider3D::placeCenter() const {
    const Transform& t = transform();
    const float turn = t.rotation() * math::kDeg2Rad;
    const Vec2 xy = t.transformPoint({center_.x, center_.y});
    const Rigidbody3D* rb = attachedRigidbody();
    Placement p;
    // Depth adds up unscaled: center z 0.5 on a body at depth 2 gives 2.5.
    p.center = {xy, center_.z + (rb ? rb->depth() : 0.0f)};
    p.cos = std::cos(turn);
    p.sin = std::sin(turn);
    return p;
}

}  // namespace engine
