#pragma once
#include <span>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Path.h"

namespace engine {

// Cuts paths down to a convex region (Sutherland-Hodgman, outline by
// outline): how images draw a fill fraction. Keeps its scratch buffers.
class PathClipper {
public:
    // Appends to out the part of in inside the convex polygon clip (either
    // winding).
    void clip(const Path& in, std::span<const Vec2> clip, Path& out);

private:
    void clipAgainstEdge(Vec2 a, Vec2 b, float side);
    std::vector<Vec2> current_;
    std::vector<Vec2> next_;
};

}  // namespace engine
