#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A plane cut into square cells, each free or blocked: the arena's static
// shapes as the path search sees them. Plain data, copied to the path
// worker, so it never touches the physics world.
struct NavGrid2D {
    Vec2 origin;            // world position of the lower-left corner of cell (0, 0)
    float cellSize = 0.5f;  // world units
    int width = 0;          // cells along x
    int height = 0;         // cells along y
    std::vector<uint8_t> blocked;  // width * height, row by row from the bottom

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool isBlocked(int x, int y) const { return !inside(x, y) || blocked[size_t(y * width + x)] != 0; }
    // The cell holding the point (may be outside the grid).
    int cellX(Vec2 p) const;
    int cellY(Vec2 p) const;
    Vec2 cellCentre(int x, int y) const;
};

}  // namespace engine
