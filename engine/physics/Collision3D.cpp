/*
 * Resolves a contact's object and transform through otherCollider, which must not be null.
 */
#include "engine/physics/Collision3D.h"

#include "engine/physics/Collider3D.h"

namespace engine {

GameObject& Collision3D::gameObject() const { return otherCollider->gameObject(); }

Transform& Collision3D::transform() const { return otherCollider->transform(); }

}  // namespace engine
