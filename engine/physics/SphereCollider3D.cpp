/*
 * Registers the sphere's radius as a field and turns it, with the object's scale, into a
 * placement.
 */
#include "engine/physics/SphereCollider3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Vec3Codec.h"

namespace engine {

const bool SphereCollider3D::registered_ = [] {
    auto r = registerComponent<SphereCollider3D>("SphereCollider3D");
    addBaseFields(r).field("radius", &SphereCollider3D::radius_, FieldRange::worldSize());
    return true;
}();

Collider3D::Placement SphereCollider3D::place() const {
    Placement p = placeCenter();
    const Vec2 s = transform().lossyScale();
    // Absolute values keep a mirrored object's radius positive: 0.5 under scale (-2, 1) becomes 1.
    p.half = {radius_ * std::max(std::fabs(s.x), std::fabs(s.y)), 0.0f, 0.0f};
    p.sphere = true;
    return p;
}

}  // namespace engine
