#pragma once
// The built-in meshes, centred on the origin in their own space:
// - Cube: 1 x 1 x 1, one flat face of four vertices per side (24 vertices, 12 triangles).
// - Sphere: diameter 1, 24 segments around, 16 rings from pole to pole.
// - Cylinder: height 2 along Y, diameter 1, flat caps.
// - Capsule: height 2 along Y, diameter 1, hemispherical ends.
// - Plane: 10 x 10 in XZ facing +Y, 10 x 10 cells.
// - Quad: 1 x 1 in XY facing -Z (towards a default camera looking along +Z).
// Every primitive has one sub-mesh, normals and texture coordinates.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/Mesh.h"

namespace hh {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class PrimitiveMesh {
public:
    // A new mesh the caller may edit.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // One shared, never-edited instance per type (do not modify it).
    static std::shared_ptr<const Mesh> Shared(PrimitiveType type);

    static std::string_view Name(PrimitiveType type);
    // "Cube", "Sphere", ... (exact names); nullopt for anything else.
    static std::optional<PrimitiveType> FromName(std::string_view name);
};

}  // namespace hh
