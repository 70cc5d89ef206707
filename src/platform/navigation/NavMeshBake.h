#pragma once
// The navigation mesh's tiles baked into a file, so that the game loads them at start instead
// of voxelising the scene. The file is keyed by a hash of what the tiles were built from (the
// source triangles, their areas and the build settings): a file of another hash, an older
// format or damaged bytes is not used, and the tiles are built as before. Off-mesh links are
// not baked; they join the loaded tiles as they join built ones. Private to navigation.
//
// Format (little-endian): "HHNM", format version, key hash, body checksum, body size, then the
// body: the tile grid and each tile's Recast polygons and detail mesh.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/navigation/TileMesh.h"

namespace hh {

class NavMeshGeometry;
struct NavMeshSettings;

class NavMeshBake {
public:
    using Tiles = std::vector<std::unique_ptr<TileMesh>>;

    // The key of tiles built from this geometry with these settings. Vertices are rounded to
    // a millimetre first, so the last bit of a transform does not change it.
    static std::uint64_t Key(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

    static bool Write(const std::filesystem::path& file, std::uint64_t key, const TileGrid& grid,
                      const Tiles& tiles, std::string& error);
    // False, with the reason in why, when the file is missing, unreadable, damaged or baked
    // for another key; grid and tiles are only set on success.
    static bool Read(const std::filesystem::path& file, std::uint64_t key, TileGrid& grid,
                     Tiles& tiles, std::string& why);
};

}  // namespace hh
