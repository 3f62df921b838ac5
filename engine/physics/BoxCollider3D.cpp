/*
 * Places a box by its centre and its half extents under the object's scale.
 */
#include "engine/physics/BoxCollider3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Vec3Codec.h"

namespace engine {

const bool BoxCollider3D::registered_ = [] {
    auto r = registerComponent<BoxCollider3D>("BoxCollider3D");
    addBaseFields(r).field("size", &BoxCollider3D::size_, FieldRange::worldSize());
    return true;
}();

Collider3D::Placement BoxCollider3D::place() const {
    Placement p = placeCenter();
    const Vec2 s = transform().lossyScale();
    // fabs drops the sign of a mirrored scale: size x 2 at scale -3 gives 3. Depth stays unscaled.
    p.half = {size_.x * std::fabs(s.x) * 0.5f, size_.y * std::fabs(s.y) * 0.5f, size_.z * 0.5f};
    return p;
}

}  // namespace engine
