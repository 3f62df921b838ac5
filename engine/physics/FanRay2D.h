#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// One ray of a fan cast from a shared origin: where it points and how far
// it reaches (as for a single ray cast).
struct FanRay2D {
    Vec2 direction;
    float distance = 0.0f;
};

}  // namespace engine
