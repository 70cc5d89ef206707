#pragma once
// NavMeshSource: marks static geometry for the navigation mesh. A walkable source adds the
// surfaces agents stand on (its slopes up to the agent's maximum slope); an obstacle blocks
// agents and is never part of the mesh itself, so nothing snaps onto a table top.
//
// The shape is a box (center and size in the object's local space, so the transform's scale
// sizes it) or a triangle mesh in local space (either winding). Sources are read when the mesh
// is built (NavMesh::Build), from inactive objects too; later changes need a new build.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh {

enum class NavMeshSourceKind { Walkable, Obstacle };
enum class NavMeshSourceShape { Box, Mesh };
HH_ENUM_NAMES(NavMeshSourceKind, {{NavMeshSourceKind::Walkable, "Walkable"},
                                  {NavMeshSourceKind::Obstacle, "Obstacle"}});
HH_ENUM_NAMES(NavMeshSourceShape,
              {{NavMeshSourceShape::Box, "Box"}, {NavMeshSourceShape::Mesh, "Mesh"}});

class NavMeshSource : public Component {
public:
    NavMeshSourceKind kind = NavMeshSourceKind::Walkable;
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    glm::vec3 center{0.f};            // box centre, local units
    glm::vec3 size{1.f};              // box edge lengths, local units
    std::vector<glm::vec3> vertices;  // mesh vertices, local units
    std::vector<int> indices;         // three per triangle, into vertices

    // Appends this source's world-space triangles. Each triangle gets one flag: true when an
    // agent may stand on it (walkable source), false for parts that only block.
    void AppendTriangles(std::vector<glm::vec3>& corners, std::vector<bool>& walkable) const;

    static void Reflect(Reflector<NavMeshSource>& r) {
        r.Field("kind", &NavMeshSource::kind);
        r.Field("shape", &NavMeshSource::shape);
        r.Field("center", &NavMeshSource::center);
        r.Field("size", &NavMeshSource::size);
        r.Field("vertices", &NavMeshSource::vertices);
        r.Field("indices", &NavMeshSource::indices);
    }

private:
    void AppendBox(std::vector<glm::vec3>& corners, std::vector<bool>& walkable) const;
    void AppendFill(const glm::mat4& m, std::vector<glm::vec3>& corners,
                    std::vector<bool>& walkable) const;
    void AppendMesh(std::vector<glm::vec3>& corners, std::vector<bool>& walkable) const;
};

}  // namespace hh
