#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/nav/NavGrid2D.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A Recast/Detour navigation mesh of a grid's free cells, lying in the
// plane of the scene (the scene's x, y are the mesh's x, z). Built once on
// the main thread; its queries are not for other threads.
class NavMesh2D {
public:
    // Null (with the reason in error) when the grid has no free space or
    // the library cannot build it.
    static std::unique_ptr<NavMesh2D> build(const NavGrid2D& grid, std::string& error);
    ~NavMesh2D();
    NavMesh2D(const NavMesh2D&) = delete;
    NavMesh2D& operator=(const NavMesh2D&) = delete;

    // The straight path (corners, then the end) over the mesh; false when
    // either point is off the mesh or no way joins them.
    bool findPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const;

private:
    NavMesh2D() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    float cellSize_ = 0.5f;
};

}  // namespace engine
