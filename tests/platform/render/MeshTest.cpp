/*
 * Feeds small vertex and triangle lists to Mesh and checks the state each setter leaves behind.
 * Vertices go in before triangles, since indices are checked against the current vertex count, and
 * normals are worked out last from both. A refused triangle list must leave the old one in place,
 * while a rebuild has to raise the version.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log/LogCapture.h"

namespace hh {
namespace {

// Unit square at z = 0, wound so that 0, 1, 2 and 0, 2, 3 share the diagonal from corner 0 to
// corner 2 and both face -Z.
const std::vector<glm::vec3> kQuad = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

TEST(MeshTest, RefusesBadTrianglesWithAMessageNamingTheMeshAndKeepsTheOldOnes) {
    LogCapture log;
    Mesh mesh("VisionCone");
    mesh.SetVertices(kQuad);
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{0, 1, 2}));

    struct Case {
        std::vector<int> indices;
        int subMesh;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{0, 1, 4}, 0, "triangle index 4 is out of range (4 vertices)"},
        {{0, 1}, 0, "not a multiple of 3"},
        {{0, -1, 2}, 0, "negative triangle index -1"},
        {{0, 1, 2}, 1, "sub-mesh 1 does not exist"},
    };
    for (const Case& c : cases) {
        // The mesh name is the same in each case, so a message left from an earlier one could
        // satisfy the checks below.
        log.Clear();
        EXPECT_FALSE(mesh.SetTriangles(c.indices, c.subMesh)) << c.expected;
        EXPECT_TRUE(log.Contains("VisionCone")) << c.expected;
        EXPECT_TRUE(log.Contains(c.expected)) << c.expected;
        EXPECT_EQ(mesh.triangles(), (std::vector<uint32_t>{0, 1, 2}));
    }
}

TEST(MeshTest, RebuildingEveryFrameChangesTheVersionAndDropsStaleTriangles) {
    Mesh mesh("Fan");
    mesh.SetVertices(kQuad);
    mesh.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    const uint64_t before = mesh.version();

    // Fewer vertices than the old triangles need: those triangles go, the new ones apply.
    std::vector<glm::vec3> three(kQuad.begin(), kQuad.begin() + 3);
    mesh.SetVertices(three);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(mesh.SetTriangles(std::vector<int>{0, 1, 2}));
    EXPECT_GT(mesh.version(), before);
    EXPECT_EQ(mesh.triangleCount(), 1);
    // Bounds follow the vertices with no separate call: corner (0, 1, 0) gives a top of 1.
    EXPECT_FLOAT_EQ(mesh.bounds().max().y, 1.f);

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.triangleCount(), 0);
    EXPECT_EQ(mesh.name(), "Fan");
}

TEST(MeshTest, RecalculatedNormalsFollowTheClockwiseFront) {
    Mesh mesh;
    mesh.SetVertices(kQuad);
    // Clockwise seen from -Z (left-handed): the front faces -Z.
    mesh.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    // For triangle 0, 1, 2 the edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1),
    // the normal expected at each corner.
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const auto& n : mesh.normals()) {
        EXPECT_NEAR(n.z, -1.f, 1e-6f);
    }
}

TEST(MeshTest, ACopyIsANewMeshWithTheSameData) {
    Mesh mesh("Chair");
    mesh.SetVertices(kQuad);
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<int>{0, 1, 2}, 1);
    Mesh copy(mesh);
    EXPECT_NE(copy.id(), mesh.id());
    EXPECT_EQ(copy.vertices(), mesh.vertices());
    EXPECT_EQ(copy.triangles(1), mesh.triangles(1));
    // Emptying the copy shows that the two meshes share no vertex storage.
    copy.SetVertices(std::vector<glm::vec3>{});
    EXPECT_EQ(mesh.vertexCount(), 4);
}

}  // namespace
}  // namespace hh
