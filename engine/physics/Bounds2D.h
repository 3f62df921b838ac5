#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned box in world units (a collider's world bounds).
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
};

}  // namespace engine
