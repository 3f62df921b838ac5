#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/nav/NavGrid2D.h"

namespace engine {

// A* over a NavGrid2D with eight neighbours (no corner cutting past a
// blocked cell). A start or end in a blocked cell moves to the nearest
// free cell within a few cells. The waypoints are cell centres where the
// path turns, then the end point (the middle of its cell when the end was
// moved); the start is not among them.
// Thread-safe: it reads only the grid it is given. Keeps its work buffers
// between searches.
class GridPathSearch {
public:
    // False when no free cell connects the two points (out is then empty).
    bool find(const NavGrid2D& grid, Vec2 from, Vec2 to, std::vector<Vec2>& out);

private:
    bool nearestFree(const NavGrid2D& grid, int& x, int& y) const;
    void trace(const NavGrid2D& grid, int goal, Vec2 to, std::vector<Vec2>& out) const;

    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<uint8_t> closed_;
    struct Open {
        float f;
        int cell;
        bool operator>(const Open& o) const { return f > o.f; }
    };
    std::vector<Open> open_;
};

}  // namespace engine
