/*
 * Builds each primitive shape and compares it with a table of vertex counts, triangle counts and
 * sizes, then walks its triangles to see that they face the way their normals point. One parameter
 * row drives both parameterised tests, so a new shape needs a row here and an entry in the name
 * round trip. The remaining tests cover name lookup and the shared instances.
 */
#include "platform/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace hh {
namespace {

struct PrimitiveCase {
    PrimitiveType type;
    int vertices;
    int triangles;
    glm::vec3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasTheDocumentedSizeAndCounts) {
    const PrimitiveCase& c = GetParam();
    auto mesh = PrimitiveMesh::Create(c.type);
    EXPECT_EQ(mesh->name(), PrimitiveMesh::Name(c.type));
    EXPECT_EQ(mesh->vertexCount(), c.vertices);
    EXPECT_EQ(mesh->triangleCount(), c.triangles);
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    // Each shape is centred on the origin, and a flat one has size 0 on its thin axis: y for the
    // plane, z for the quad.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->bounds().size()[axis], c.size[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh->bounds().center[axis], 0.f, 1e-4f) << "axis " << axis;
    }
}

// Front faces are clockwise in left-handed space: cross(b - a, c - a) must point the same way
// as the normals, or the faces would be culled from outside.
TEST_P(PrimitiveMeshTest, TrianglesFaceAlongTheirNormals) {
    auto mesh = PrimitiveMesh::Create(GetParam().type);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    ASSERT_EQ(t.size() % 3, 0u);
    for (size_t i = 0; i < t.size(); i += 3) {
        // Stops the test before an index past the end is used to read the vertices and normals
        // below.
        ASSERT_LT(std::max({t[i], t[i + 1], t[i + 2]}), v.size());
        glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        ASSERT_GT(glm::length(face), 0.f) << "degenerate triangle " << i / 3;
        // Corner normals differ on curved shapes, so their sum stands for the triangle's overall
        // direction; its length does not matter, as the check needs just the sign of the dot
        // product.
        glm::vec3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        EXPECT_GT(glm::dot(face, normal), 0.f) << "triangle " << i / 3;
    }
    for (const auto& normal : n)
        EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f);
}

// The counts are written as grids. The sphere has 17 rings of 25 vertices, one more than its 24
// segments, so the first column is repeated at the seam. Its 16 bands of 24 squares give 768
// triangles, less 24 at each pole where a square shrinks to one triangle: 720. The plane is 11 x
// 11 vertices and 10 x 10 x 2 triangles.
INSTANTIATE_TEST_SUITE_P(
    AllPrimitives, PrimitiveMeshTest,
    ::testing::Values(
        PrimitiveCase{PrimitiveType::Cube, 24, 12, {1, 1, 1}},
        PrimitiveCase{PrimitiveType::Sphere, 17 * 25, 16 * 24 * 2 - 2 * 24, {1, 1, 1}},
        PrimitiveCase{PrimitiveType::Cylinder, 2 * 25 + 2 * 25, 2 * 24 + 2 * 24, {1, 2, 1}},
        PrimitiveCase{PrimitiveType::Capsule, 18 * 25, 17 * 24 * 2 - 2 * 24, {1, 2, 1}},
        PrimitiveCase{PrimitiveType::Plane, 121, 200, {10, 0, 10}},
        PrimitiveCase{PrimitiveType::Quad, 4, 2, {1, 1, 0}}),
    [](const auto& info) { return std::string(PrimitiveMesh::Name(info.param.type)); });

TEST(PrimitiveMeshNames, RoundTripAndRejectOthers) {
    for (auto t : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                   PrimitiveType::Capsule, PrimitiveType::Plane, PrimitiveType::Quad})
        EXPECT_EQ(PrimitiveMesh::FromName(PrimitiveMesh::Name(t)), t);
    // Lookup is case-sensitive, so the lower-case spelling finds nothing.
    EXPECT_FALSE(PrimitiveMesh::FromName("cube").has_value());
    EXPECT_FALSE(PrimitiveMesh::FromName("").has_value());
}

TEST(PrimitiveMeshShared, IsOneInstancePerType) {
    EXPECT_EQ(PrimitiveMesh::Shared(PrimitiveType::Cube),
              PrimitiveMesh::Shared(PrimitiveType::Cube));
    EXPECT_NE(PrimitiveMesh::Shared(PrimitiveType::Cube),
              PrimitiveMesh::Shared(PrimitiveType::Quad));
}

}  // namespace
}  // namespace hh
