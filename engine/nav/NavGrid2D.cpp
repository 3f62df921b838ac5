/*
 * Maps world points to cells and back; floor puts a point just left of the origin in cell -1,
 * where truncation would give cell 0.
 */
#include "engine/nav/NavGrid2D.h"

#include <cmath>

namespace engine {

int NavGrid2D::cellX(Vec2 p) const { return int(std::floor((p.x - origin.x) / cellSize)); }

int NavGrid2D::cellY(Vec2 p) const { return int(std::floor((p.y - origin.y) / cellSize)); }

Vec2 NavGrid2D::cellCentre(int x, int y) const {
    return {origin.x + (float(x) + 0.5f) * cellSize, origin.y + (float(y) + 0.5f) * cellSize};
}

}  // namespace engine
