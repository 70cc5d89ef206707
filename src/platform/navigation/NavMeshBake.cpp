/*
 * Turns tile meshes into one file and back, and computes the key that ties the file to its input.
 * Write serialises the grid and the tiles present into a body, hashes it and puts a fixed-size
 * header in front. Read checks the header, the size and checksum, and then each tile's contents
 * before it hands anything over. Writer and Reader copy raw memory, so both sides must keep the
 * same fields, types and order.
 */
#include "platform/navigation/NavMeshBake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

constexpr char kMagic[4] = {'H', 'H', 'N', 'M'};
// Stored in the header and also hashed into the key. A change to the byte layout needs a new
// number, or Read would take old files for current ones.
constexpr std::uint32_t kFormatVersion = 1;
// Magic, version, key, checksum and body size, 32 bytes in all. Read expects the body at this
// offset, so it must match what Write puts in the header.
constexpr size_t kHeaderSize = 4 + 4 + 8 + 8 + 8;
constexpr int kMaxCount = 1 << 24;  // more of anything than a tile can hold: damaged

// FNV-1a, 64 bits.
class Hasher {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    template <typename T>
    void Value(T v) {
        // Hashes the raw bytes, so T must have no padding. Floats count by bit pattern, which
        // makes 0.0 and -0.0 differ.
        Bytes(&v, sizeof v);
    }
    std::uint64_t hash() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

class Writer {
public:
    template <typename T>
    void Value(T v) {
        Array(&v, 1);
    }
    template <typename T>
    void Array(const T* data, size_t count) {
        const auto* p = reinterpret_cast<const char*>(data);
        bytes_.insert(bytes_.end(), p, p + count * sizeof(T));
    }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
};

class Reader {
public:
    Reader(const char* data, size_t size) : data_(data), size_(size) {}
    template <typename T>
    bool Value(T& v) {
        return Array(&v, 1);
    }
    template <typename T>
    bool Array(T* out, size_t count) {
        const size_t n = count * sizeof(T);
        // Compared with the bytes left, because at_ never passes size_ and the subtraction cannot
        // wrap. On failure nothing is copied and at_ stays.
        if (n > size_ - at_)
            return false;
        std::memcpy(out, data_ + at_, n);
        at_ += n;
        return true;
    }
    bool Count(int& n) { return Value(n) && n >= 0 && n <= kMaxCount; }
    bool done() const { return at_ == size_; }

private:
    const char* data_;
    size_t size_;
    size_t at_ = 0;
};

// Uses Recast's allocator because Recast releases these arrays with its own free function. A count
// of 0 still asks for one element, so null means only that memory ran out. The contents start
// uninitialised.
template <typename T>
T* Allocate(int count) {
    return static_cast<T*>(
        rcAlloc(sizeof(T) * static_cast<size_t>(std::max(count, 1)), RC_ALLOC_PERM));
}

void WriteGrid(Writer& w, const TileGrid& g) {
    for (float f : {g.originX, g.originZ, g.minY, g.maxY, g.tileWidth})
        w.Value(f);
    w.Value(g.tilesX);
    w.Value(g.tilesZ);
}

void WriteTile(Writer& w, const TileMesh& tile) {
    const rcPolyMesh& p = tile.polys();
    const rcPolyMeshDetail& d = tile.detail();
    // Counts are written before the arrays they size, since ReadTile allocates from them.
    w.Value(tile.tx());
    w.Value(tile.tz());
    w.Value(p.nverts);
    w.Value(p.npolys);
    w.Value(p.nvp);
    w.Array(p.bmin, 3);
    w.Array(p.bmax, 3);
    w.Value(p.cs);
    w.Value(p.ch);
    w.Value(p.borderSize);
    w.Value(p.maxEdgeError);
    w.Array(p.verts, static_cast<size_t>(p.nverts) * 3);
    w.Array(p.polys, static_cast<size_t>(p.npolys) * 2 * p.nvp);
    w.Array(p.regs, static_cast<size_t>(p.npolys));
    w.Array(p.flags, static_cast<size_t>(p.npolys));
    w.Array(p.areas, static_cast<size_t>(p.npolys));
    w.Value(d.nmeshes);
    w.Value(d.nverts);
    w.Value(d.ntris);
    w.Array(d.meshes, static_cast<size_t>(d.nmeshes) * 4);
    w.Array(d.verts, static_cast<size_t>(d.nverts) * 3);
    w.Array(d.tris, static_cast<size_t>(d.ntris) * 4);
}

// Every index in range, so Detour never reads outside the arrays.
bool Consistent(const rcPolyMesh& p, const rcPolyMeshDetail& d) {
    if (p.nvp < 3 || p.nvp > DT_VERTS_PER_POLYGON || p.npolys < 1 || d.nmeshes != p.npolys)
        return false;
    for (int i = 0; i < p.npolys; ++i) {
        const unsigned short* poly = &p.polys[i * 2 * p.nvp];
        int corners = 0;
        for (int j = 0; j < p.nvp; ++j) {
            const unsigned short v = poly[j], nei = poly[p.nvp + j];
            // A polygon's corners must come first, with only null entries after them. In-range
            // corners 4, 7, null, 9 fail at j = 3, where corners is still 2.
            if (v != RC_MESH_NULL_IDX && (v >= p.nverts || corners++ != j))
                return false;
            // The 0x8000 bit marks an edge on the tile border, whose value is not a polygon index
            // and so skips the range test.
            if (nei != RC_MESH_NULL_IDX && (nei & 0x8000) == 0 && nei >= p.npolys)
                return false;
        }
        // First vertex, vertex count, first triangle and triangle count of this polygon's detail
        // mesh.
        const unsigned int* m = &d.meshes[i * 4];
        // A detail mesh starts with the polygon's own corners; its triangles index both.
        if (corners < 3 || m[1] < static_cast<unsigned>(corners) ||
            m[0] + m[1] > static_cast<unsigned>(d.nverts) ||
            m[2] + m[3] > static_cast<unsigned>(d.ntris))
            return false;
        // Triangle corners count from the mesh's own first vertex, hence the test against m[1].
        // The fourth byte of a triangle holds edge flags, not an index.
        for (unsigned t = m[2]; t < m[2] + m[3]; ++t) {
            for (int k = 0; k < 3; ++k)
                if (d.tris[t * 4 + k] >= m[1])
                    return false;
        }
    }
    return true;
}

// Gives null at the first short read, bad count, failed allocation or inconsistent index. The tile
// owns both meshes before they are filled, so a partly read one is freed with it.
std::unique_ptr<TileMesh> ReadTile(Reader& r) {
    int tx = 0, tz = 0;
    if (!r.Value(tx) || !r.Value(tz))
        return nullptr;
    rcPolyMesh* p = rcAllocPolyMesh();
    rcPolyMeshDetail* d = rcAllocPolyMeshDetail();
    auto tile = TileMesh::FromParts(tx, tz, p, d);  // owns both from here
    if (!p || !d || !r.Count(p->nverts) || !r.Count(p->npolys) || !r.Count(p->nvp) ||
        p->nvp > DT_VERTS_PER_POLYGON || !r.Array(p->bmin, 3) || !r.Array(p->bmax, 3) ||
        !r.Value(p->cs) || !r.Value(p->ch) || !r.Value(p->borderSize) || !r.Value(p->maxEdgeError))
        return nullptr;
    // Not stored in the file; the arrays below are sized for exactly npolys.
    p->maxpolys = p->npolys;
    p->verts = Allocate<unsigned short>(p->nverts * 3);
    // The earlier limits keep this within int: 2^24 polygons of 6 vertices give 201,326,592.
    p->polys = Allocate<unsigned short>(p->npolys * 2 * p->nvp);
    p->regs = Allocate<unsigned short>(p->npolys);
    p->flags = Allocate<unsigned short>(p->npolys);
    p->areas = Allocate<unsigned char>(p->npolys);
    if (!p->verts || !p->polys || !p->regs || !p->flags || !p->areas ||
        !r.Array(p->verts, static_cast<size_t>(p->nverts) * 3) ||
        !r.Array(p->polys, static_cast<size_t>(p->npolys) * 2 * p->nvp) ||
        !r.Array(p->regs, static_cast<size_t>(p->npolys)) ||
        !r.Array(p->flags, static_cast<size_t>(p->npolys)) ||
        !r.Array(p->areas, static_cast<size_t>(p->npolys)))
        return nullptr;
    if (!r.Count(d->nmeshes) || !r.Count(d->nverts) || !r.Count(d->ntris))
        return nullptr;
    d->meshes = Allocate<unsigned int>(d->nmeshes * 4);
    d->verts = Allocate<float>(d->nverts * 3);
    d->tris = Allocate<unsigned char>(d->ntris * 4);
    if (!d->meshes || !d->verts || !d->tris ||
        !r.Array(d->meshes, static_cast<size_t>(d->nmeshes) * 4) ||
        !r.Array(d->verts, static_cast<size_t>(d->nverts) * 3) ||
        !r.Array(d->tris, static_cast<size_t>(d->ntris) * 4) || !Consistent(*p, *d))
        return nullptr;
    return tile;
}

bool ReadGrid(Reader& r, TileGrid& g) {
    // Reads in WriteGrid's order. The product is formed in 64 bits, so two large counts cannot
    // overflow before the limit is tested; Read sizes its slots by it.
    return r.Value(g.originX) && r.Value(g.originZ) && r.Value(g.minY) && r.Value(g.maxY) &&
           r.Value(g.tileWidth) && r.Value(g.tilesX) && r.Value(g.tilesZ) && g.tilesX > 0 &&
           g.tilesZ > 0 && static_cast<long long>(g.tilesX) * g.tilesZ <= kMaxCount;
}

}  // namespace

std::uint64_t NavMeshBake::Key(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    Hasher h;
    h.Value(kFormatVersion);
    for (float f :
         {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight})
        h.Value(f);
    h.Value(s.tileSize);
    h.Value(geometry.triangleCount());
    const float* v = geometry.vertices();
    // Nine values per triangle, as whole millimetres: 1.2341 and 1.2344 both hash as 1234, but
    // 1.2346 as 1235. The order of the triangles counts too.
    for (int i = 0; i < geometry.triangleCount() * 9; ++i)
        h.Value(static_cast<std::int64_t>(std::llround(static_cast<double>(v[i]) * 1000.0)));
    // Walkability changes the tiles without moving a vertex, so the areas belong in the key.
    h.Bytes(geometry.areas(), static_cast<size_t>(geometry.triangleCount()));
    return h.hash();
}

bool NavMeshBake::Write(const std::filesystem::path& file, std::uint64_t key, const TileGrid& grid,
                        const Tiles& tiles, std::string& error) {
    Writer body;
    WriteGrid(body, grid);
    // Null slots are grid cells without a mesh. They are left out, and each stored tile's tx and
    // tz lead it back to its slot.
    int count = 0;
    for (const auto& tile : tiles)
        count += tile ? 1 : 0;
    body.Value(count);
    for (const auto& tile : tiles) {
        if (tile)
            WriteTile(body, *tile);
    }
    Hasher check;
    check.Bytes(body.bytes().data(), body.bytes().size());
    Writer header;
    header.Array(kMagic, 4);
    header.Value(kFormatVersion);
    header.Value(key);
    header.Value(check.hash());
    header.Value(static_cast<std::uint64_t>(body.bytes().size()));

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(header.bytes().data(), static_cast<std::streamsize>(header.bytes().size()));
    out.write(body.bytes().data(), static_cast<std::streamsize>(body.bytes().size()));
    // Closed before the test, so that a failed flush of the last bytes shows as well. A failed
    // open also ends up here.
    out.close();
    if (!out) {
        error = "cannot write '" + file.string() + "'";
        return false;
    }
    return true;
}

bool NavMeshBake::Read(const std::filesystem::path& file, std::uint64_t key, TileGrid& grid,
                       Tiles& tiles, std::string& why) {
    const AssetRead stored = Resources::Read(file);
    if (!stored) {
        why = stored.problem == AssetProblem::Missing ? "there is no baked file " + file.string()
                                                      : Resources::CannotRead(file, stored.error);
        return false;
    }
    const std::string& bytes = *stored.bytes;
    Reader header(bytes.data(), bytes.size());
    char magic[4] = {};
    std::uint32_t version = 0;
    std::uint64_t fileKey = 0, checksum = 0, bodySize = 0;
    // A file shorter than the header fails one of these reads, so the subtractions of kHeaderSize
    // below cannot wrap.
    if (!header.Array(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !header.Value(version) ||
        !header.Value(fileKey) || !header.Value(checksum) || !header.Value(bodySize)) {
        why = file.string() + " is not a baked navigation mesh";
        return false;
    }
    // Tested before the checksum, so an outdated file is reported as such without hashing its
    // body.
    if (version != kFormatVersion || fileKey != key) {
        why = file.string() + " was baked from other geometry or settings";
        return false;
    }
    Hasher check;
    check.Bytes(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    if (bodySize != bytes.size() - kHeaderSize || check.hash() != checksum) {
        why = file.string() + " is damaged";
        return false;
    }
    Reader body(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    TileGrid g;
    int count = 0;
    if (!ReadGrid(body, g) || !body.Count(count)) {
        why = file.string() + " is damaged";
        return false;
    }
    // One slot per cell, row by row along x: with tilesX 4, the tile at tx 1, tz 2 goes to slot 2
    // * 4 + 1 = 9. A slot already filled means a duplicate tile, which rejects the file.
    Tiles read(static_cast<size_t>(g.tilesX) * g.tilesZ);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TileMesh> tile = ReadTile(body);
        if (!tile || tile->tx() < 0 || tile->tx() >= g.tilesX || tile->tz() < 0 ||
            tile->tz() >= g.tilesZ || read[tile->tz() * g.tilesX + tile->tx()]) {
            why = file.string() + " is damaged";
            return false;
        }
        // Computed before the move, which leaves tile null.
        const size_t at = static_cast<size_t>(tile->tz()) * g.tilesX + tile->tx();
        read[at] = std::move(tile);
    }
    // Bytes left over mean that the counts and the contents disagree. A file with no tiles is
    // refused as well.
    if (!body.done() || count == 0) {
        why = file.string() + " is damaged";
        return false;
    }
    grid = g;
    tiles = std::move(read);
    return true;
}

}  // namespace hh
