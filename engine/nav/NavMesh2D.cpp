/*
 * Builds a Detour mesh from the free cells of a grid and answers path queries on it.
 * buildPolygons() lays the cells out as a flat voxel floor and runs the Recast steps on it;
 * build() packs the resulting polygons into one tile and loads it into mesh_, with query_ reading
 * from that mesh. findPath() then snaps both points to polygons, finds a chain of polygons between
 * them and pulls it straight into corners.
 */
#include "engine/nav/NavMesh2D.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <string>

namespace engine {

namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kFloorTop = 1;            // free cells are one voxel thick
constexpr int kWalkableHeight = 2;      // voxels of room a mover needs
constexpr int kVertsPerPoly = 6;
constexpr int kMaxPolys = 256;
constexpr unsigned short kWalkFlag = 1;
// Half sizes of the box searched around a point: one up to 2 units to the side of the mesh can
// still find a polygon.
constexpr float kSearchExtents[3] = {2.0f, 1.0f, 2.0f};

// The scene's (x, y) is the mesh's (x, z); the mesh's y is height.
void toMesh(Vec2 p, float out[3]) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.y;
}

// Owns the intermediate Recast data, so each return from build(), early or not, frees it. The
// packed tile holds its own copy of what it needs.
struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

bool buildPolygons(const NavGrid2D& grid, RecastParts& r, std::string& error) {
    rcContext ctx(false);
    const float bmin[3] = {grid.origin.x, 0.0f, grid.origin.y};
    const float bmax[3] = {grid.origin.x + float(grid.width) * grid.cellSize, float(kWalkableHeight + 2) * kCellHeight,
                           grid.origin.y + float(grid.height) * grid.cellSize};
    if (!rcCreateHeightfield(&ctx, *r.solid, grid.width, grid.height, bmin, bmax, grid.cellSize, kCellHeight)) {
        error = "cannot make the height field";
        return false;
    }
    bool anyFree = false;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (grid.isBlocked(x, y)) continue;
            // A free cell becomes a floor span from voxel 0 to 1. A blocked cell gets no span at
            // all, which leaves a hole in the mesh there.
            rcAddSpan(&ctx, *r.solid, x, y, 0, kFloorTop, RC_WALKABLE_AREA, 1);
            anyFree = true;
        }
    }
    if (!anyFree) {
        error = "the grid has no free cell";
        return false;
    }
    // Each step reads what the one before it wrote, so the order is fixed: regions need the
    // distance field, contours the regions, polygons the contours. The || chain stops at the first
    // failure. Border and climb are 0, and the walkable area is not shrunk, so the mesh follows
    // the free cells right to the grid's edge.
    if (!rcBuildCompactHeightfield(&ctx, kWalkableHeight, 0, *r.solid, *r.compact) ||
        !rcBuildDistanceField(&ctx, *r.compact) || !rcBuildRegions(&ctx, *r.compact, 0, 1, 20) ||
        !rcBuildContours(&ctx, *r.compact, 1.3f, 12, *r.contours) ||
        !rcBuildPolyMesh(&ctx, *r.contours, kVertsPerPoly, *r.polys) ||
        !rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, grid.cellSize * 6.0f, kCellHeight, *r.detail)) {
        error = "the navigation library could not build the mesh";
        return false;
    }
    // The filter in findPath() accepts only polygons that carry this flag; without it no point
    // would find a polygon.
    for (int i = 0; i < r.polys->npolys; ++i) r.polys->flags[i] = kWalkFlag;
    return true;
}

}  // namespace

std::unique_ptr<NavMesh2D> NavMesh2D::build(const NavGrid2D& grid, std::string& error) {
    RecastParts r;
    if (!buildPolygons(grid, r, error)) return nullptr;
    dtNavMeshCreateParams params{};
    params.verts = r.polys->verts;
    params.vertCount = r.polys->nverts;
    params.polys = r.polys->polys;
    params.polyAreas = r.polys->areas;
    params.polyFlags = r.polys->flags;
    params.polyCount = r.polys->npolys;
    params.nvp = r.polys->nvp;
    params.detailMeshes = r.detail->meshes;
    params.detailVerts = r.detail->verts;
    params.detailVertsCount = r.detail->nverts;
    params.detailTris = r.detail->tris;
    params.detailTriCount = r.detail->ntris;
    params.walkableHeight = float(kWalkableHeight) * kCellHeight;
    params.walkableRadius = 0.0f;
    params.walkableClimb = 0.0f;
    rcVcopy(params.bmin, r.polys->bmin);
    rcVcopy(params.bmax, r.polys->bmax);
    params.cs = grid.cellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the navigation library could not pack the mesh";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return also frees the mesh and query through the destructor.
    std::unique_ptr<NavMesh2D> mesh(new NavMesh2D());
    mesh->cellSize_ = grid.cellSize;
    mesh->mesh_ = dtAllocNavMesh();
    mesh->query_ = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA the mesh owns the tile data once init succeeds and frees it itself;
    // after a failure the data still belongs to this function.
    if (dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "the navigation library could not load the mesh";
        return nullptr;
    }
    // The second argument caps the search nodes a single query may use.
    if (dtStatusFailed(mesh->query_->init(mesh->mesh_, 2048))) {
        error = "the navigation library could not query the mesh";
        return nullptr;
    }
    return mesh;
}

NavMesh2D::~NavMesh2D() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMesh2D::findPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const {
    corners.clear();
    dtQueryFilter filter;
    filter.setIncludeFlags(kWalkFlag);
    float start[3], end[3], nearStart[3], nearEnd[3];
    toMesh(from, start);
    toMesh(to, end);
    dtPolyRef startRef = 0, endRef = 0;
    query_->findNearestPoly(start, kSearchExtents, &filter, &startRef, nearStart);
    query_->findNearestPoly(end, kSearchExtents, &filter, &endRef, nearEnd);
    // A reference of 0 means no walkable polygon lay within the search box.
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, nearStart, nearEnd, &filter, polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return false;
    // Three floats for each corner. The mesh's x and z become the scene's x and y: the values 1,
    // 0, 2, 5, 0, 3 hold the start (1, 2) and give one corner, (5, 3).
    float straight[kMaxPolys * 3];
    int count = 0;
    query_->findStraightPath(nearStart, nearEnd, polys, polyCount, straight, nullptr, nullptr, &count, kMaxPolys);
    // The first corner is the start itself.
    for (int i = 1; i < count; ++i) corners.push_back({straight[i * 3], straight[i * 3 + 2]});
    return !corners.empty();
}

}  // namespace engine
