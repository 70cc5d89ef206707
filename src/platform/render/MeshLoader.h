#pragma once
// Reads meshes from JSON: assets/Mesh/<Name>.json; the mesh's name is <Name>.
//
//   { "vertices": [x, y, z, ...],          // flat list, 3 numbers per vertex (required)
//     "normals": [x, y, z, ...],           // optional; computed from the triangles if absent
//     "uv": [u, v, ...], "colors": [r, g, b, a, ...],
//     "triangles": [i0, i1, i2, ...]       // or "subMeshes": [[...], [...]] (one per material)
//     "boneIndices": [b, ...], "bindposes": [[16 numbers, column-major], ...] }
//
// Space is left-handed and triangles are clockwise seen from the front (see Mesh.h).
// The names "Primitive/Cube", "Primitive/Sphere", ... give the built-in meshes.
// Bad data throws DataError (a std::runtime_error) "<file>: <JSON path>: <problem>".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Mesh.h"

namespace hh {

class MeshLoader {
public:
    static std::shared_ptr<Mesh> FromJson(std::string_view text, std::string_view source,
                                          std::string name);
    // The Resources loader. Null when there is no such file or primitive.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& root, std::string_view path);
};

}  // namespace hh
