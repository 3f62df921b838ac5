#pragma once
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A finished path search: the waypoints from just after the start to the
// end, in world units, or an error when no way was found.
struct NavPath {
    bool error = false;
    std::vector<Vec2> vectorPath;
};

}  // namespace engine
