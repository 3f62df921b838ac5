/*
 * Finds the cheapest way between two points over the grid's cells. find() turns both points into
 * cells, moves blocked ones to a free cell, then spreads out from the start, taking the lowest
 * estimate from the heap open_ first. cost_, parent_ and closed_ hold one entry per cell at y *
 * width + x and are refilled before each spread. Once the goal is popped, trace() follows parent_
 * back and writes the waypoints.
 */
#include "engine/nav/GridPathSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {

namespace {

constexpr int kSnapRadius = 4;  // cells searched for a free start or end
constexpr float kDiagonal = 1.41421356f;
constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The cost between two cells with nothing in the way: for dx 3 and dy 1 it is 3 + 0.414, the same
// as one diagonal and two straight steps. It never exceeds the real cost, so the goal is at its
// cheapest when popped.
float octile(int dx, int dy) {
    const int a = std::abs(dx), b = std::abs(dy);
    return float(std::max(a, b)) + (kDiagonal - 1.0f) * float(std::min(a, b));
}

}  // namespace

bool GridPathSearch::nearestFree(const NavGrid2D& grid, int& x, int& y) const {
    if (!grid.isBlocked(x, y)) return true;
    // Square rings are tried from the inside out, so a cell one step away wins over one two steps
    // away; within a ring the lowest row, then the leftmost cell, wins. A point outside the grid
    // counts as blocked and can snap in the same way. When nothing is free, x and y stay as they
    // were.
    for (int r = 1; r <= kSnapRadius; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r || grid.isBlocked(x + dx, y + dy)) continue;
                x += dx;
                y += dy;
                return true;
            }
        }
    }
    return false;
}

bool GridPathSearch::find(const NavGrid2D& grid, Vec2 from, Vec2 to, std::vector<Vec2>& out) {
    out.clear();
    int sx = grid.cellX(from), sy = grid.cellY(from), gx = grid.cellX(to), gy = grid.cellY(to);
    const bool goalFree = !grid.isBlocked(gx, gy);
    if (!nearestFree(grid, sx, sy) || !nearestFree(grid, gx, gy)) return false;
    // A blocked goal is reached at the middle of the free cell next to it.
    const Vec2 end = goalFree ? to : grid.cellCentre(gx, gy);
    const size_t cells = size_t(grid.width) * size_t(grid.height);
    cost_.assign(cells, std::numeric_limits<float>::infinity());
    parent_.assign(cells, -1);
    closed_.assign(cells, 0);
    open_.clear();
    const int start = sy * grid.width + sx, goal = gy * grid.width + gx;
    cost_[size_t(start)] = 0.0f;
    open_.push_back({octile(gx - sx, gy - sy), start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>{});
        const int cell = open_.back().cell;
        open_.pop_back();
        // A cell is pushed again when a cheaper way to it turns up, and its old entry stays in the
        // heap. The cheaper entry comes out first, so later ones for a closed cell are skipped.
        if (closed_[size_t(cell)]) continue;
        if (cell == goal) {
            trace(grid, goal, end, out);
            return true;
        }
        closed_[size_t(cell)] = 1;
        const int cx = cell % grid.width, cy = cell / grid.width;
        for (const auto& step : kSteps) {
            const int nx = cx + step[0], ny = cy + step[1];
            if (grid.isBlocked(nx, ny)) continue;
            // A diagonal step needs both sides free, or it would cut a corner.
            if (step[0] != 0 && step[1] != 0 && (grid.isBlocked(cx + step[0], cy) || grid.isBlocked(cx, cy + step[1])))
                continue;
            const int next = ny * grid.width + nx;
            const float g = cost_[size_t(cell)] + ((step[0] != 0 && step[1] != 0) ? kDiagonal : 1.0f);
            if (g >= cost_[size_t(next)]) continue;
            cost_[size_t(next)] = g;
            parent_[size_t(next)] = cell;
            open_.push_back({g + octile(gx - nx, gy - ny), next});
            std::push_heap(open_.begin(), open_.end(), std::greater<>{});
        }
    }
    return false;
}

// Keeps only the cells where the direction changes, and ends at the goal point.
void GridPathSearch::trace(const NavGrid2D& grid, int goal, Vec2 to, std::vector<Vec2>& out) const {
    std::vector<int> cells;
    // The start keeps parent -1, which ends the walk; the cells come out goal first and are
    // reversed.
    for (int c = goal; c >= 0; c = parent_[size_t(c)]) cells.push_back(c);
    std::reverse(cells.begin(), cells.end());
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        const int a = cells[i - 1], b = cells[i], c = cells[i + 1];
        // With width 10, the cells 11, 12, 23 give steps (1, 0) and (1, 1), so the middle of cell
        // 12 becomes a waypoint. When start and goal share a cell, only the end point is written.
        const int d1x = b % grid.width - a % grid.width, d1y = b / grid.width - a / grid.width;
        const int d2x = c % grid.width - b % grid.width, d2y = c / grid.width - b / grid.width;
        if (d1x != d2x || d1y != d2y) out.push_back(grid.cellCentre(b % grid.width, b / grid.width));
    }
    out.push_back(to);
}

}  // namespace engine
