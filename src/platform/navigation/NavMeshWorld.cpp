/*
 * Builds the navigation mesh of a scene in steps that depend on one another: tiles are loaded or
 * built, Detour's objects are made from them, and links are then snapped with queries against that
 * mesh. Each link record is tied to its connection by its index in links_, which Detour carries as
 * userId. SyncLinks later follows the scene: a moved end gets its tiles rebuilt, while a link
 * switched on or off only changes polygon flags. FindPath and the floor test share scratch_, so a
 * path left there lasts only until the next search.
 */
#include "platform/navigation/NavMeshWorld.h"

// The mesh is tiled so that empty space between the rooms and the course costs nothing, and
// so that a link whose end moves needs only its own tile's Detour data made again from the
// kept polygons (well under a millisecond). A rebuilt tile goes back into its old slot with
// its old salt, so polygon references held by agents stay valid.

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/Recast.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "platform/log/Debug.h"
#include "platform/navigation/NavMeshAreas.h"
#include "platform/navigation/NavMeshBake.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

// Limits how many nodes one search may hold; a search that runs out gives a partial path, which
// the callers have to expect.
constexpr int kQueryNodes = 4096;
// How far a link end may lie from the mesh and still be joined to it.
constexpr glm::vec3 kLinkSnapExtents{1.5f, 2.f, 1.5f};
constexpr float kLinkMoveEpsilon = 0.01f;
constexpr glm::vec3 kPathExtents{3.f, 4.f, 3.f};

// Smallest power of two that is not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Rounds up, so the result is the number of bits needed for v different indices: 8 gives 3, 5
// gives 3 as well, and 1 gives 0.
unsigned Log2(unsigned v) {
    unsigned r = 0;
    while ((1u << r) < v)
        ++r;
    return r;
}

void CopyTo(float* out, glm::vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace

// Detour allocates the mesh through its own allocator, so it must go back through dtFreeNavMesh
// and not through delete.
void NavMeshWorld::MeshDeleter::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}

void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}

// A polygon passes a Detour filter when it has at least one of the include flags and none of the
// exclude flags. A polygon with flags 0 therefore passes neither filter, which is how SyncLinks
// switches a link off.
NavMeshWorld::NavMeshWorld(const NavMeshSettings& settings) : settings_(settings) {
    filter_.setIncludeFlags(kGroundFlag | kLinkFlag);
    filter_.setExcludeFlags(0);
    groundFilter_.setIncludeFlags(kGroundFlag);
    groundFilter_.setExcludeFlags(0);
}

NavMeshWorld::~NavMeshWorld() = default;

// The order matters: InitDetour needs the tiles, and AddLinks needs the query that InitDetour
// makes. AddLinks only marks tiles as dirty; the SyncLinks call right after it puts the
// connections into the mesh and switches off the links that are not usable.
std::unique_ptr<NavMeshWorld> NavMeshWorld::Build(const Scene& scene,
                                                  const NavMeshSettings& settings,
                                                  const std::filesystem::path& baked) {
    std::unique_ptr<NavMeshWorld> world(new NavMeshWorld(settings));
    const NavMeshGeometry geometry = NavMeshGeometry::Collect(scene, settings);
    if (geometry.empty())
        return nullptr;
    const bool loaded = !baked.empty() && world->LoadTiles(geometry, baked);
    if ((!loaded && !world->BuildTiles(geometry)) || !world->InitDetour())
        return nullptr;
    world->AddLinks(scene);
    world->SyncLinks();
    return world;
}

// Needs no Detour objects and writes no links: those are added from the scene by each Build. The
// key is computed from geometry and settings just as in LoadTiles, so the two must stay in step.
bool NavMeshWorld::Bake(const Scene& scene, const NavMeshSettings& settings,
                        const std::filesystem::path& file, std::string& error) {
    NavMeshWorld world(settings);
    const NavMeshGeometry geometry = NavMeshGeometry::Collect(scene, settings);
    if (geometry.empty() || !world.BuildTiles(geometry)) {
        error = "the scene has nothing to walk on";
        return false;
    }
    return NavMeshBake::Write(file, NavMeshBake::Key(geometry, settings), world.grid_, world.tiles_,
                              error);
}

// A baked file that cannot be used is no failure of the build: the reason is logged and Build goes
// on to BuildTiles, which assigns each tile slot anew.
bool NavMeshWorld::LoadTiles(const NavMeshGeometry& geometry, const std::filesystem::path& baked) {
    std::string why;
    if (NavMeshBake::Read(baked, NavMeshBake::Key(geometry, settings_), grid_, tiles_, why))
        return true;
    Debug::Log("Navigation mesh: " + why + "; building the tiles");
    return false;
}

bool NavMeshWorld::BuildTiles(const NavMeshGeometry& geometry) {
    const glm::vec3 lo = geometry.boundsMin(), hi = geometry.boundsMax();
    const float ch = settings_.cellHeight;
    grid_.originX = lo.x;
    grid_.originZ = lo.z;
    // On the voxel grid, a hair below: floors at multiples of the cell height come out exact.
    grid_.minY = std::floor(lo.y / ch) * ch - ch - 1e-3f * ch;
    grid_.maxY = hi.y + ch;
    // With the default settings a tile is 128 * 0.2 = 25.6 m wide, so a scene 60 m long needs
    // ceil(2.34) = 3 tiles. The lower limit of 1 keeps a grid for geometry without extent along an
    // axis.
    grid_.tileWidth = settings_.tileSize * settings_.cellSize;
    grid_.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / grid_.tileWidth)));
    grid_.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / grid_.tileWidth)));

    rcContext context(false);
    std::vector<int> triangles;
    tiles_.resize(static_cast<size_t>(grid_.tilesX) * grid_.tilesZ);
    bool any = false;
    for (int tz = 0; tz < grid_.tilesZ; ++tz) {
        for (int tx = 0; tx < grid_.tilesX; ++tx) {
            auto tile = TileMesh::Build(geometry, settings_, grid_, tx, tz, context, triangles);
            // One tile with polygons is enough for success; tiles without any stay null, and the
            // code that walks tiles_ has to check for that.
            any = any || tile != nullptr;
            tiles_[tz * grid_.tilesX + tx] = std::move(tile);
        }
    }
    return any;
}

bool NavMeshWorld::InitDetour() {
    unsigned used = 0, maxPolys = 1;
    for (const auto& tile : tiles_) {
        if (tile) {
            ++used;
            maxPolys = std::max(maxPolys, static_cast<unsigned>(tile->polygonCount()));
        }
    }
    // Room for one more polygon per link would be plenty; links are few.
    const unsigned tileBits = Log2(NextPow2(used));
    // A 32-bit Detour reference holds salt, tile and polygon index, and Detour wants at least 10
    // bits of salt, which leaves 22 for the other two. Five tiles take 3 bits; with at most 100
    // polygons each, 164 needs 8 bits, but the polygon index gets all the remaining 19. The 64
    // extra are for link connections, each of which takes a polygon in its tile.
    const unsigned polyBits = std::max(Log2(NextPow2(maxPolys + 64)), 22u - tileBits);
    if (tileBits + polyBits > 22) {
        Debug::LogError("Navigation mesh too large: " + std::to_string(used) + " tiles");
        return false;
    }
    dtNavMeshParams params{};
    params.orig[0] = grid_.originX;
    params.orig[1] = grid_.minY;
    params.orig[2] = grid_.originZ;
    params.tileWidth = grid_.tileWidth;
    params.tileHeight = grid_.tileWidth;
    params.maxTiles = static_cast<int>(1u << tileBits);
    params.maxPolys = static_cast<int>(1u << polyBits);
    nav_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    if (!nav_ || !query_ || dtStatusFailed(nav_->init(&params)) ||
        dtStatusFailed(query_->init(nav_.get(), kQueryNodes)))
        return false;
    // links_ is still empty here, so these first tiles hold ground only, and the links are later
    // snapped against them.
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i] && !RebuildTile(static_cast<int>(i)))
            return false;
    }
    return true;
}

void NavMeshWorld::AddLinks(const Scene& scene) {
    for (OffMeshLink* link : scene.FindObjectsOfType<OffMeshLink>(true)) {
        if (!link->startTransform || !link->endTransform) {
            Debug::LogWarning("OffMeshLink on " + link->gameObject().name() +
                              " has no start or end; left out");
            continue;
        }
        LinkRecord record;
        record.link = link;
        // The id is the record's index in links_, taken just before it is pushed.
        // RefreshConnectionRefs and LinkOf look records up by it, so links_ must not be reordered
        // or have entries erased.
        record.connection.userId = static_cast<unsigned>(links_.size());
        record.connection.radius = settings_.agentRadius;
        Snap(record);
        links_.push_back(record);
    }
    // Runs after all links have been snapped; a tile that holds several links is listed once and
    // so rebuilt once.
    for (const LinkRecord& record : links_) {
        if (record.tile >= 0 &&
            std::find(dirtyTiles_.begin(), dirtyTiles_.end(), record.tile) == dirtyTiles_.end())
            dirtyTiles_.push_back(record.tile);
    }
}

// Puts the connection's ends on the mesh where the link's transforms are now. An end that
// would land on the floor its start stands on joins that floor to itself and cuts the way
// across: it is refused, and the connection keeps the ends it had (a link that never had
// good ends is left out).
void NavMeshWorld::Snap(LinkRecord& record) {
    const OffMeshLink& link = *record.link;
    const std::string name = link.gameObject().name();
    // Stored before any check, so that a refused or unplaced link is not snapped again, with its
    // warning repeated, on each SyncLinks until it moves.
    record.rawStart = link.startTransform->position();
    record.rawEnd = link.endTransform->position();
    record.connection.biDirectional = link.biDirectional;
    dtPolyRef startRef = 0, endRef = 0;
    // FindNearest leaves its output alone on failure, so an end off the mesh keeps its raw
    // position.
    glm::vec3 start = record.rawStart, end = record.rawEnd;
    const bool startOnMesh = FindNearest(record.rawStart, kLinkSnapExtents, startRef, start);
    const bool endOnMesh = FindNearest(record.rawEnd, kLinkSnapExtents, endRef, end);
    if (!endOnMesh)
        Debug::LogWarning("OffMeshLink on " + name + ": its end is not near the navigation mesh");
    if (!startOnMesh)
        Debug::LogWarning("OffMeshLink on " + name + ": its start is not near the navigation mesh");
    if (startOnMesh && endOnMesh && OnSameFloor(startRef, start, endRef, end)) {
        Debug::LogWarning("OffMeshLink on " + name + ": its end lies on the floor of its start; " +
                          (record.placed ? "the end stays where it was" : "left out"));
        if (!record.placed)
            record.tile = -1;
        return;
    }
    CopyTo(record.connection.start, start);
    CopyTo(record.connection.end, end);
    // Detour keeps an off-mesh connection in the tile of its start point, so the start alone
    // decides which tile has to be rebuilt.
    record.tile = startOnMesh ? TileIndexAt(start) : -1;
    record.placed = record.tile >= 0;
}

bool NavMeshWorld::OnSameFloor(dtPolyRef start, glm::vec3 startPoint, dtPolyRef end,
                               glm::vec3 endPoint) const {
    if (start == end)
        return true;
    float s[3], e[3];
    CopyTo(s, startPoint);
    CopyTo(e, endPoint);
    int count = 0;
    Scratch& sc = scratch_;
    const dtStatus status =
        query_->findPath(start, end, s, e, &groundFilter_, sc.path, &count, kMaxPath);
    // Detour also reports success for a partial path that stops short of the goal, so the last
    // polygon has to be compared with end. A path cut off at kMaxPath polygons counts as not
    // joined too.
    return dtStatusSucceed(status) && count > 0 && sc.path[count - 1] == end;
}

void NavMeshWorld::SyncLinks() {
    // Moved ends: re-snap and mark the tiles that hold (or held) the connection.
    for (LinkRecord& record : links_) {
        const OffMeshLink* link = record.link.TryGet();
        if (!link || !link->startTransform || !link->endTransform)
            continue;
        // Distance is measured from the positions last snapped, not from the last call, so slow
        // drift adds up: three moves of 0.004 m make 0.012 m and pass the 0.01 m limit.
        const float moved =
            std::max(glm::distance(link->startTransform->position(), record.rawStart),
                     glm::distance(link->endTransform->position(), record.rawEnd));
        if (moved < kLinkMoveEpsilon && link->biDirectional == record.connection.biDirectional)
            continue;
        const int before = record.tile;
        Snap(record);
        // RefreshConnectionRefs clears only the records that belong to the rebuilt tile, and this
        // one no longer belongs to its old one. Without the reset here, a link that lost its place
        // would keep a stale reference.
        if (record.tile != before)
            record.ref = 0;  // its old tile is made again without it
        for (int tile : {before, record.tile}) {
            if (tile >= 0 &&
                std::find(dirtyTiles_.begin(), dirtyTiles_.end(), tile) == dirtyTiles_.end())
                dirtyTiles_.push_back(tile);
        }
    }
    if (!dirtyTiles_.empty()) {
        for (int tile : dirtyTiles_)
            RebuildTile(tile);
        dirtyTiles_.clear();
        // One step covers the whole batch of rebuilt tiles. Flag changes below do not touch the
        // counter.
        ++generation_;
    }

    // Links on inactive objects or disabled components drop out of paths.
    for (LinkRecord& record : links_) {
        if (record.ref == 0)
            continue;
        const OffMeshLink* link = record.link.TryGet();
        const bool usable =
            link && link->isActiveAndEnabled() && link->startTransform && link->endTransform;
        // Flags are changed in place, without a rebuild. A link whose component is gone was
        // skipped by the loop above and is switched off here.
        const unsigned short flags = usable ? kLinkFlag : 0;
        if (flags != record.flags) {
            nav_->setPolyFlags(record.ref, flags);
            record.flags = flags;
        }
    }
}

// index must name a tile that is not null; InitDetour checks this, and TileIndexAt returns -1 for
// empty tiles. The tile gets the connections of all links that start in it, not just the one that
// moved.
bool NavMeshWorld::RebuildTile(int index) {
    const TileMesh& tile = *tiles_[index];
    std::vector<TileConnection> connections;
    for (const LinkRecord& record : links_) {
        if (record.tile == index)
            connections.push_back(record.connection);
    }
    unsigned char* data = nullptr;
    int size = 0;
    if (!tile.CreateData(settings_, connections, &data, &size)) {
        Debug::LogError("Navigation tile could not be made");
        return false;
    }
    // Zero on the first build, when Detour picks a free slot. Later the old tile has to go first,
    // since two tiles cannot share a place in the grid.
    const dtTileRef old = nav_->getTileRefAt(tile.tx(), tile.tz(), 0);
    if (old != 0)
        nav_->removeTile(old, nullptr, nullptr);
    // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; after a failure it is
    // still ours and is freed here.
    if (dtStatusFailed(nav_->addTile(data, size, DT_TILE_FREE_DATA, old, nullptr))) {
        dtFree(data);
        Debug::LogError("Navigation tile could not be added");
        return false;
    }
    RefreshConnectionRefs(index);
    return true;
}

// References are cleared first, so a connection that Detour did not take into the tile stays at 0
// and SyncLinks passes over it. The flags are reset as well, so that SyncLinks sees the difference
// and switches unusable links off again after a rebuild.
void NavMeshWorld::RefreshConnectionRefs(int index) {
    const TileMesh& tile = *tiles_[index];
    for (LinkRecord& record : links_) {
        if (record.tile == index)
            record.ref = 0;
    }
    const dtMeshTile* mesh = nav_->getTileAt(tile.tx(), tile.tz(), 0);
    if (!mesh)
        return;
    const dtPolyRef base = nav_->getPolyRefBase(mesh);
    for (int i = 0; i < mesh->header->offMeshConCount; ++i) {
        const dtOffMeshConnection& con = mesh->offMeshCons[i];
        if (con.userId < links_.size()) {
            // The polygon index occupies the lowest bits of a reference, which are zero in the
            // tile's base, so OR is enough to combine them.
            links_[con.userId].ref = base | static_cast<dtPolyRef>(con.poly);
            links_[con.userId].flags = kLinkFlag;  // fresh data starts in use
        }
    }
}

int NavMeshWorld::TileIndexAt(glm::vec3 point) const {
    // Floor and not a plain cast: a point just outside the origin, at -0.3 tiles, must give -1 and
    // be refused, where a cast would give 0.
    const int tx = static_cast<int>(std::floor((point.x - grid_.originX) / grid_.tileWidth));
    const int tz = static_cast<int>(std::floor((point.z - grid_.originZ) / grid_.tileWidth));
    if (tx < 0 || tz < 0 || tx >= grid_.tilesX || tz >= grid_.tilesZ)
        return -1;
    const int index = tz * grid_.tilesX + tx;
    return tiles_[index] ? index : -1;
}

bool NavMeshWorld::FindNearest(glm::vec3 point, glm::vec3 halfExtents, dtPolyRef& ref,
                               glm::vec3& nearest) const {
    float p[3], ext[3], out[3];
    CopyTo(p, point);
    CopyTo(ext, halfExtents);
    ref = 0;
    // Detour reports success with a reference of 0 when the box holds no polygon, so both are
    // tested. nearest is written only on success, and Snap relies on that.
    if (dtStatusFailed(query_->findNearestPoly(p, ext, &filter_, &ref, out)) || ref == 0)
        return false;
    nearest = {out[0], out[1], out[2]};
    return true;
}

std::optional<glm::vec3> NavMeshWorld::Sample(glm::vec3 point, float maxDistance) const {
    // Refuses NaN as well as negative distances.
    if (!(maxDistance >= 0.f))
        return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // The search covers a box, the limit is a sphere: with maxDistance 1, a point 0.9 m off in
    // both x and z lies in the box but 1.27 m away.
    if (!FindNearest(point, glm::vec3(maxDistance), ref, nearest) ||
        glm::distance(nearest, point) > maxDistance)
        return std::nullopt;
    return nearest;
}

bool NavMeshWorld::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!FindNearest(from, kPathExtents, startRef, start) ||
        !FindNearest(to, kPathExtents, endRef, end))
        return false;
    float s[3], e[3];
    CopyTo(s, start);
    CopyTo(e, end);
    int count = 0;
    Scratch& sc = scratch_;
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, s, e, &filter_, sc.path, &count, kMaxPath)) ||
        count == 0)
        return false;
    // When the goal cannot be reached, the path ends at the polygon the search found closest to
    // it. The end point is moved onto that polygon, so the caller gets a way as near as possible
    // and still a result of true.
    if (sc.path[count - 1] != endRef)
        query_->closestPointOnPoly(sc.path[count - 1], e, e, nullptr);
    float straight[kMaxPath * 3];
    int n = 0;
    // Pulls the polygon path tight into corner points, with the start and the end point among
    // them.
    query_->findStraightPath(s, e, sc.path, count, straight, nullptr, nullptr, &n, kMaxPath);
    for (int i = 0; i < n; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return n > 0;
}

// Null for a reference that is not an off-mesh connection, and also when the link component no
// longer exists.
OffMeshLink* NavMeshWorld::LinkOf(dtPolyRef connection) const {
    const dtOffMeshConnection* con = nav_->getOffMeshConnectionByRef(connection);
    if (!con || con->userId >= links_.size())
        return nullptr;
    return links_[con->userId].link.TryGet();
}

int NavMeshWorld::tileCount() const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const auto& t) { return t != nullptr; }));
}

int NavMeshWorld::polygonCount() const {
    int count = 0;
    for (const auto& tile : tiles_)
        count += tile ? tile->polygonCount() : 0;
    return count;
}

}  // namespace hh
