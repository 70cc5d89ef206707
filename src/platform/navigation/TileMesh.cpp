/*
 * Turns the triangles around one tile into Recast polygons, then packs those polygons into the
 * data block Detour loads. Build runs the Recast stages in a fixed order, each feeding on the one
 * before, and ends with Finish. CreateData only reads the kept polygons, so it can run again with
 * other connections at no voxel cost. The Recast stages count in cells while Detour's agent sizes
 * are in world units, so each side converts for itself.
 */
#include "platform/navigation/TileMesh.h"

// Tiles follow Recast's usual pipeline: rasterise the triangles that touch the tile (plus a
// border, so the agent radius erodes correctly across tile edges), filter the spans an agent
// cannot stand in, erode by the radius, split into watershed regions, then trace contours and
// polygons. Obstacles stay out of the low-hanging filter on purpose: every part of an obstacle
// blocks, however low it is.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <cmath>

#include "platform/navigation/NavMeshAreas.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSettings.h"

namespace hh {
namespace {

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};

// Converts world sizes to whole cells, rounding so that the voxels never allow more than the
// settings do. With cells of 0.2, a radius of 0.5 becomes ceil(2.5) = 3 cells, while a climb of
// 0.5 becomes floor(2.5) = 2.
rcConfig MakeConfig(const NavMeshSettings& s, const TileGrid& grid, int tx, int tz) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Both areas are in cells: an isolated region under 64 cells is dropped, and one under 400 is
    // merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = s.tileSize;
    // Erosion eats walkableRadius cells inwards, so the border must be at least that wide; three
    // more cells are padding. A radius of 3 gives a border of 6 and a field of tileSize + 12 cells
    // per side.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = 6.f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    // The box grows by the same border on each side. It matches width * cs only while
    // grid.tileWidth equals tileSize * cellSize.
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = grid.originX + tx * grid.tileWidth - border;
    cfg.bmin[1] = grid.minY;
    cfg.bmin[2] = grid.originZ + tz * grid.tileWidth - border;
    cfg.bmax[0] = grid.originX + (tx + 1) * grid.tileWidth + border;
    cfg.bmax[1] = grid.maxY;
    cfg.bmax[2] = grid.originZ + (tz + 1) * grid.tileWidth + border;
    return cfg;
}

// Obstacle triangles carry RC_NULL_AREA, so a tile holding nothing else cannot yield a polygon and
// skips the costly stages.
bool AnyWalkable(const NavMeshGeometry& geometry, const std::vector<int>& triangles) {
    for (int t : triangles)
        if (geometry.areas()[t] != RC_NULL_AREA)
            return true;
    return false;
}

}  // namespace

TileMesh::TileMesh(int tx, int tz) : tx_(tx), tz_(tz) {}

// Recast's free functions accept null, so a tile abandoned halfway through Build can be destroyed
// like any other.
TileMesh::~TileMesh() {
    rcFreePolyMesh(polys_);
    rcFreePolyMeshDetail(detail_);
}

// Does not call Finish: the polygons passed in must already have their flags and lowered heights.
std::unique_ptr<TileMesh> TileMesh::FromParts(int tx, int tz, rcPolyMesh* polys,
                                              rcPolyMeshDetail* detail) {
    std::unique_ptr<TileMesh> tile(new TileMesh(tx, tz));
    tile->polys_ = polys;
    tile->detail_ = detail;
    return tile;
}

int TileMesh::polygonCount() const {
    return polys_ ? polys_->npolys : 0;
}

std::unique_ptr<TileMesh> TileMesh::Build(const NavMeshGeometry& geometry,
                                          const NavMeshSettings& settings, const TileGrid& grid,
                                          int tx, int tz, rcContext& ctx,
                                          std::vector<int>& triangles) {
    const rcConfig cfg = MakeConfig(settings, grid, tx, tz);
    // The query uses the widened box, so a wall just outside the tile still pushes back the
    // walkable area inside it.
    geometry.Overlapping(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2], triangles);
    if (!AnyWalkable(geometry, triangles))
        return nullptr;

    // Rasterise.
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch))
        return nullptr;
    // Null-area triangles are rasterised too, since they are what blocks. Where spans merge with
    // tops no more than walkableClimb cells apart, the walkable area wins.
    for (int t : triangles) {
        const float* v = geometry.Triangle(t);
        if (!rcRasterizeTriangle(&ctx, v, v + 3, v + 6, geometry.areas()[t], *solid,
                                 cfg.walkableClimb))
            return nullptr;
    }

    // Keep only what an agent can stand on.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    // Both filters must run before the compact heightfield is built, because it copies only the
    // spans still marked walkable.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    // The compact field holds its own copy of the spans, so the larger one can go before the next
    // stages allocate.
    solid.reset();
    // Regions are built from what erosion leaves, so the finished polygons cover where an agent's
    // centre may be, not its whole body.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return nullptr;

    // Regions, contours, polygons.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    // A normal outcome, not an error: a ledge narrower than twice the radius erodes away
    // completely.
    if (contours->nconts == 0)
        return nullptr;
    // From here the tile owns both meshes, so the early returns below free them through its
    // destructor.
    std::unique_ptr<TileMesh> tile(new TileMesh(tx, tz));
    tile->polys_ = rcAllocPolyMesh();
    tile->detail_ = rcAllocPolyMeshDetail();
    if (!tile->polys_ || !tile->detail_ ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *tile->polys_) ||
        !rcBuildPolyMeshDetail(&ctx, *tile->polys_, *chf, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *tile->detail_))
        return nullptr;
    if (tile->polys_->npolys == 0)
        return nullptr;
    tile->Finish(settings);
    return tile;
}

// Must run once per tile, as each call lowers the heights by another cell. Polygons of any other
// area get flags 0, which Detour's standard query filter never passes.
void TileMesh::Finish(const NavMeshSettings& settings) {
    for (int i = 0; i < polys_->npolys; ++i)
        polys_->flags[i] = polys_->areas[i] == RC_WALKABLE_AREA ? kGroundFlag : 0;
    // Recast puts a surface on top of the voxel that holds it: one cell too high for floors
    // on the voxel grid (the grid's base is set so that floors land on it).
    const float ch = settings.cellHeight;
    // Polygon vertices are cell counts above bmin, so moving the bounds moves them all: with cells
    // of 0.25 and a base of 0, a vertex at 5 drops from 1.25 to 1.0. Detail vertices are world
    // positions and have to be shifted one by one.
    polys_->bmin[1] -= ch;
    polys_->bmax[1] -= ch;
    for (int i = 0; i < detail_->nverts; ++i)
        detail_->verts[i * 3 + 1] -= ch;
}

bool TileMesh::CreateData(const NavMeshSettings& settings, const std::vector<TileConnection>& links,
                          unsigned char** data, int* size) const {
    // These arrays only need to live until dtCreateNavMeshData returns, because it copies them
    // into the block it allocates.
    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, dirs;
    std::vector<unsigned int> ids;
    // Entry i of every array describes link i, with six floats per link in verts: two links give
    // 12 floats and 2 radii.
    for (const TileConnection& c : links) {
        verts.insert(verts.end(), c.start, c.start + 3);
        verts.insert(verts.end(), c.end, c.end + 3);
        radii.push_back(c.radius);
        flags.push_back(kLinkFlag);
        areas.push_back(RC_WALKABLE_AREA);
        dirs.push_back(c.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        ids.push_back(c.userId);
    }

    dtNavMeshCreateParams p{};
    p.verts = polys_->verts;
    p.vertCount = polys_->nverts;
    p.polys = polys_->polys;
    p.polyAreas = polys_->areas;
    p.polyFlags = polys_->flags;
    p.polyCount = polys_->npolys;
    p.nvp = polys_->nvp;
    p.detailMeshes = detail_->meshes;
    p.detailVerts = detail_->verts;
    p.detailVertsCount = detail_->nverts;
    p.detailTris = detail_->tris;
    p.detailTriCount = detail_->ntris;
    p.offMeshConVerts = verts.data();
    p.offMeshConRad = radii.data();
    p.offMeshConFlags = flags.data();
    p.offMeshConAreas = areas.data();
    p.offMeshConDir = dirs.data();
    p.offMeshConUserID = ids.data();
    p.offMeshConCount = static_cast<int>(links.size());
    // Detour calls the second grid axis y; here it is z.
    p.tileX = tx_;
    p.tileY = tz_;
    p.tileLayer = 0;
    // Recast has already taken the border off these bounds, and Finish has lowered them. Detour
    // stores only connections whose start lies inside them.
    for (int k = 0; k < 3; ++k) {
        p.bmin[k] = polys_->bmin[k];
        p.bmax[k] = polys_->bmax[k];
    }
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.agentMaxClimb;
    p.cs = settings.cellSize;
    p.ch = settings.cellHeight;
    p.buildBvTree = true;
    return dtCreateNavMeshData(&p, data, size);
}

}  // namespace hh
