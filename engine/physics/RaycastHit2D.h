#pragma once
#include "engine/core/Vec2.h"

namespace engine {

struct Collider2D;
class Rigidbody2D;

// The first shape a ray or line cast met. Empty (false) when nothing was hit.
// A cast that starts inside a shape hits it at distance 0, with the normal
// facing back along the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the shape's body, or nullptr for static scenery
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    // Distance as a fraction of the cast length.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
