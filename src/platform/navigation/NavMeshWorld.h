#pragma once
// The Detour side of a built navigation mesh: its tiles, the query object, the off-mesh links
// it carries and scratch buffers for agent updates. Private to navigation; main thread only.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/TileMesh.h"
#include "platform/scene/Ref.h"

namespace hh {

class NavMeshGeometry;
class OffMeshLink;
class Scene;

class NavMeshWorld {
public:
    static constexpr int kMaxPath = 256;    // polygons in one path
    static constexpr int kMaxCorners = 32;  // corners looked at per agent update
    struct Scratch {
        dtPolyRef path[kMaxPath];
        float corners[kMaxCorners * 3];
        unsigned char cornerFlags[kMaxCorners];
        dtPolyRef cornerPolys[kMaxCorners];
    };

    // Null when the scene has nothing to walk on. With a baked file, its tiles are used when
    // they were baked from the scene's geometry with these settings; otherwise the tiles are
    // built, with one log line saying why.
    static std::unique_ptr<NavMeshWorld> Build(const Scene& scene, const NavMeshSettings& settings,
                                               const std::filesystem::path& baked = {});
    // Builds the tiles of the scene and writes them to file; false with error set on failure.
    static bool Bake(const Scene& scene, const NavMeshSettings& settings,
                     const std::filesystem::path& file, std::string& error);
    ~NavMeshWorld();

    // Detour takes the query by non-const pointer in corridor moves.
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavMeshSettings& settings() const { return settings_; }
    Scratch& scratch() const { return scratch_; }

    // The polygon and point nearest to point inside the box of these half sizes.
    bool FindNearest(glm::vec3 point, glm::vec3 halfExtents, dtPolyRef& ref,
                     glm::vec3& nearest) const;
    std::optional<glm::vec3> Sample(glm::vec3 point, float maxDistance) const;
    // Corners of the shortest path between the mesh points nearest from and to.
    bool FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

    // Follows moved link ends (rebuilding their tiles) and links turned on or off.
    void SyncLinks();
    // Changes whenever a tile was rebuilt; paths planned before then are planned again.
    unsigned generation() const { return generation_; }
    OffMeshLink* LinkOf(dtPolyRef connection) const;

    int tileCount() const;
    int polygonCount() const;

private:
    struct LinkRecord {
        Ref<OffMeshLink> link;
        glm::vec3 rawStart{0.f}, rawEnd{0.f};  // transform positions last snapped
        TileConnection connection{};
        int tile = -1;        // index into tiles_, -1 when the link is left out of the mesh
        bool placed = false;  // the connection holds ends that join two floors
        dtPolyRef ref = 0;
        unsigned short flags = 0;  // last flags given to the connection polygon
    };
    struct MeshDeleter {
        void operator()(dtNavMesh* p) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* p) const;
    };

    explicit NavMeshWorld(const NavMeshSettings& settings);
    bool BuildTiles(const NavMeshGeometry& geometry);
    bool LoadTiles(const NavMeshGeometry& geometry, const std::filesystem::path& baked);
    bool InitDetour();
    void AddLinks(const Scene& scene);
    void Snap(LinkRecord& record);
    // True when the mesh point end can be walked to from start over the ground alone.
    bool OnSameFloor(dtPolyRef start, glm::vec3 startPoint, dtPolyRef end,
                     glm::vec3 endPoint) const;
    bool RebuildTile(int tile);
    void RefreshConnectionRefs(int tile);
    int TileIndexAt(glm::vec3 point) const;

    NavMeshSettings settings_;
    TileGrid grid_;
    std::vector<std::unique_ptr<TileMesh>> tiles_;  // tz * tilesX + tx; null where empty
    std::unique_ptr<dtNavMesh, MeshDeleter> nav_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    dtQueryFilter filter_;
    dtQueryFilter groundFilter_;  // walkable ground only, no links
    std::vector<LinkRecord> links_;
    std::vector<int> dirtyTiles_;
    unsigned generation_ = 0;
    mutable Scratch scratch_;
};

}  // namespace hh
