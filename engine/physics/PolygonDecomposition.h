#pragma once
#include <span>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Splits a simple outline (either winding, convex or not) into convex,
// counter-clockwise pieces of at most maxVertices each, appended to out as
// (first index into points, count). Degenerate outlines give no pieces.
struct ConvexPiece {
    size_t first;
    size_t count;
};
void decomposeConvex(std::span<const Vec2> outline, size_t maxVertices, std::vector<Vec2>& points,
                     std::vector<ConvexPiece>& out);

// Twice the signed area (positive when counter-clockwise).
float signedArea2(std::span<const Vec2> outline);

}  // namespace engine
