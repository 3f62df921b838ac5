#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Vec2.h"
#include "engine/nav/NavGrid2D.h"
#include "engine/nav/NavMesh2D.h"

namespace engine {

// The free space of a rectangle of the scene, centred on its object, as a
// grid for path searches: a cell is blocked when a solid shape of the
// obstacle layers that does not move (static scenery, or a shape with no
// body) comes within `clearance` of its centre. The scene is scanned at the
// first request for the grid and again by the operation "Scan"; the paths
// of a moving obstacle are not kept up to date.
class PathGrid : public Component {
public:
    Vec2 size{40.0f, 24.0f};  // world units, each side at most 200
    float cellSize = 0.5f;    // world units, 0.05 at the finest
    float clearance = 0.4f;   // world units kept free around a mover's centre
    LayerMask obstacleLayers = LayerMask::defaultQuery();

    // The grid as last scanned (scans first when there is none yet).
    std::shared_ptr<const NavGrid2D> grid();
    // The navigation mesh of the grid's free cells, built at the first call
    // after a scan; null (reported once) when it cannot be built.
    const NavMesh2D* navMesh();
    void Scan();

private:
    static const bool registered_;
    std::shared_ptr<const NavGrid2D> grid_;
    std::unique_ptr<NavMesh2D> mesh_;
    bool meshTried_ = false;
};

}  // namespace engine
