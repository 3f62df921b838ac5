#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// A straight piece of path from start to end (a step of a moving point, a
// line of sight).
struct Segment2D {
    Vec2 start;
    Vec2 end;
};

}  // namespace engine
