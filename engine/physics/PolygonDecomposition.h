#pragma once
#include <span>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Vec2.h"

namespace engine {

// A piece of a split outline: a range of points.
struct ConvexPiece {
    size_t first;
    size_t count;
};

// Splits a simple outline (either winding, convex or not) into convex,
// counter-clockwise pieces of at most maxVertices each: their points are
// appended to points and their ranges to out. Degenerate outlines give no
// pieces.
void decomposeConvex(std::span<const Vec2> outline, size_t maxVertices, PoolVector<Vec2>& points,
                     PoolVector<ConvexPiece>& out);

// Twice the signed area (positive when counter-clockwise).
float signedArea2(std::span<const Vec2> outline);

}  // namespace engine
