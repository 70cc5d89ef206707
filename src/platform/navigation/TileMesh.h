#pragma once
// One tile of the navigation mesh as Recast built it: the polygons and their height detail.
// Kept after the build so the tile's Detour data can be made again with other off-mesh
// connections (a moved link end) without voxelising anything. Private to navigation.

#include <memory>
#include <vector>

struct rcPolyMesh;
struct rcPolyMeshDetail;
class rcContext;

namespace hh {

class NavMeshGeometry;
struct NavMeshSettings;

// An off-mesh connection as Detour data takes it.
struct TileConnection {
    float start[3];
    float end[3];
    float radius;
    bool biDirectional;
    unsigned int userId;
};

// Where the tile grid lies and how the voxels are sized, shared by every tile of one build.
struct TileGrid {
    float originX = 0.f, originZ = 0.f;  // corner of tile (0, 0)
    float minY = 0.f, maxY = 0.f;        // height range of the voxel columns
    float tileWidth = 0.f;               // world units
    int tilesX = 0, tilesZ = 0;
};

class TileMesh {
public:
    ~TileMesh();
    TileMesh(const TileMesh&) = delete;
    TileMesh& operator=(const TileMesh&) = delete;

    // Builds tile (tx, tz); null when no walkable polygon lies in it. triangles is scratch.
    static std::unique_ptr<TileMesh> Build(const NavMeshGeometry& geometry,
                                           const NavMeshSettings& settings, const TileGrid& grid,
                                           int tx, int tz, rcContext& context,
                                           std::vector<int>& triangles);

    // Detour tile data with these connections (started in this tile), allocated with dtAlloc
    // for the mesh to own. False when Detour refuses the data.
    bool CreateData(const NavMeshSettings& settings, const std::vector<TileConnection>& links,
                    unsigned char** data, int* size) const;

    // A tile from polygons made earlier (a baked file); takes ownership of both, null or not.
    static std::unique_ptr<TileMesh> FromParts(int tx, int tz, rcPolyMesh* polys,
                                               rcPolyMeshDetail* detail);

    int tx() const { return tx_; }
    int tz() const { return tz_; }
    int polygonCount() const;
    const rcPolyMesh& polys() const { return *polys_; }
    const rcPolyMeshDetail& detail() const { return *detail_; }

private:
    TileMesh(int tx, int tz);
    // Polygon flags and the height correction, once the polygons exist.
    void Finish(const NavMeshSettings& settings);

    int tx_, tz_;
    rcPolyMesh* polys_ = nullptr;
    rcPolyMeshDetail* detail_ = nullptr;
};

}  // namespace hh
