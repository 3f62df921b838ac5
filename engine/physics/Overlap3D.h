#pragma once
#include "engine/physics/Collider3D.h"
#include "engine/physics/Collision3D.h"

namespace engine {

// Tests two placed 3D shapes (spheres and boxes turned about the depth
// axis). On overlap fills the contact seen from a: the point where they
// meet and the normal pointing from b toward a.
bool overlap3D(const Collider3D::Placement& a, const Collider3D::Placement& b, ContactPoint3D& out);

}  // namespace engine
