/*
 * Samples the physics scene into a grid of free and blocked cells and derives the navigation mesh
 * from it. Scan() tests a circle at each cell's centre, then replaces grid_ and drops the old
 * mesh; grid() scans if there is no grid yet, and navMesh() builds from whatever grid() returns.
 * Shapes that move are left out, so they never block a cell.
 */
#include "engine/nav/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Triggers do not block, and a shape without a body counts as scenery. Of the shapes with a body,
// only those on a static one count.
bool isStaticSolid(const Collider2D& shape) {
    if (shape.isTrigger()) return false;
    const Rigidbody2D* body = shape.attachedRigidbody();
    return !body || body->bodyType() == BodyType::Static;
}

// Cells are scanned one by one: at the finest cell this keeps a grid within
// 4000 x 4000 cells, where a mistyped size would take the memory of the phone.
constexpr double kMaxSide = 200.0;

}  // namespace

const bool PathGrid::registered_ = [] {
    registerComponent<PathGrid>("PathGrid")
        .field("size", &PathGrid::size, FieldRange::positive(kMaxSide))
        .field("cellSize", &PathGrid::cellSize, FieldRange::positive(kMaxSide))
        .field("clearance", &PathGrid::clearance, FieldRange::nonNegative(kMaxSide))
        .field("obstacleLayers", &PathGrid::obstacleLayers)
        .op("Scan", &PathGrid::Scan);
    return true;
}();

std::shared_ptr<const NavGrid2D> PathGrid::grid() {
    if (!grid_) Scan();
    return grid_;
}

void PathGrid::Scan() {
    auto grid = std::make_shared<NavGrid2D>();
    grid->cellSize = std::max(cellSize, 0.05f);
    // Rounding up covers the whole size: 1.2 units in cells of 0.5 take 3 cells, 1.5 units wide,
    // and the surplus is split evenly because the origin is taken from the rounded width and
    // height. A side has at least one cell.
    grid->width = std::max(1, int(std::ceil(size.x / grid->cellSize)));
    grid->height = std::max(1, int(std::ceil(size.y / grid->cellSize)));
    grid->origin = transform().position() - Vec2{float(grid->width), float(grid->height)} * (grid->cellSize * 0.5f);
    grid->blocked.assign(size_t(grid->width) * size_t(grid->height), 0);
    // The circle reaches at least to the middle of each cell side, so a clearance of 0 still
    // notices shapes inside the cell. With the defaults it is the larger of 0.4 and 0.25.
    const float radius = std::max(clearance, grid->cellSize * 0.5f);
    std::vector<Collider2D*> touching;
    for (int y = 0; y < grid->height; ++y) {
        for (int x = 0; x < grid->width; ++x) {
            Physics2D::overlapCircleAll(grid->cellCentre(x, y), radius, obstacleLayers, touching);
            const bool solid = std::any_of(touching.begin(), touching.end(),
                                           [](const Collider2D* s) { return isStaticSolid(*s); });
            grid->blocked[size_t(y * grid->width + x)] = solid ? 1 : 0;
        }
    }
    // A new grid takes the old one's place instead of changing it, so a holder of the old shared
    // pointer can go on reading it, even on another thread. A pointer from navMesh(), however,
    // dies with the reset below.
    grid_ = std::move(grid);
    mesh_.reset();
    meshTried_ = false;
}

const NavMesh2D* PathGrid::navMesh() {
    if (meshTried_) return mesh_.get();
    meshTried_ = true;
    std::string error;
    mesh_ = NavMesh2D::build(*grid(), error);
    if (!mesh_) Log::error("PathGrid at '" + gameObject().path() + "': no navigation mesh: " + error);
    return mesh_.get();
}

}  // namespace engine
