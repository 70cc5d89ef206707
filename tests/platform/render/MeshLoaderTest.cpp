/*
 * Feeds JSON text straight to MeshLoader, with no files involved, and checks the resulting mesh or
 * the DataError thrown. Unlike loading through Resources, errors reach the caller here as
 * exceptions, so the tests inspect the message itself.
 */
#include "platform/render/MeshLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataError.h"

namespace hh {
namespace {

TEST(MeshLoaderTest, ReadsVerticesSubMeshesColoursAndBones) {
    // Flat lists are grouped by attribute: 12 position numbers make 4 vertices, and 16 colour
    // numbers make 4 RGBA colours. The two triangles share vertices 0 and 2, and each is its own
    // submesh.
    auto mesh = MeshLoader::FromJson(
        R"({"vertices": [0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0], "uv": [0, 0, 0, 1, 1, 1, 1, 0],
            "colors": [1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0.5],
            "subMeshes": [[0, 1, 2], [0, 2, 3]], "boneIndices": [0, 0, 1, 1],
            "bindposes": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]]})",
        "Mesh/Quad.json", "Quad");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->colors().back(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh->boneIndices(), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(mesh->bindposes().size(), 1u);
}

TEST(MeshLoaderTest, BrokenMeshesNameTheFileAndThePlace) {
    // Holds a member without braces, so each case can add its own keys before closing the object.
    // Its three vertices make 2 the highest valid index, which is why index 3 is rejected.
    const std::string triangle = R"("vertices": [0, 0, 0, 0, 1, 0, 1, 1, 0])";
    // Counts in the messages follow the attribute: the two uv numbers are reported as 1 entry,
    // whereas a bad vertices or triangles list is reported by its raw number count.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"vertices": [0, 0, 0, 1]})", "$.vertices: expected a multiple of 3 numbers, got 4"},
        {R"({"vertices": [0, 0, "z"]})", "$.vertices[2]: expected a number, got the string \"z\""},
        {"{" + triangle + R"(, "triangles": [0, 1, 3]})",
         "$.triangles[2]: expected a vertex index below 3, got 3"},
        {"{" + triangle + R"(, "triangles": [0, 1.5, 2]})",
         "$.triangles[1]: expected a whole number in the 32-bit range, got the number 1.5"},
        {"{" + triangle + R"(, "triangles": [0, 1]})",
         "$.triangles: expected a multiple of 3 whole numbers, got 2"},
        {"{" + triangle + "}", "$: a mesh needs \"triangles\" or \"subMeshes\""},
        {"{" + triangle + R"(, "subMeshes": []})", "$.subMeshes: expected a non-empty list"},
        {"{" + triangle + R"(, "subMeshes": [[0, 1, 2], [0, 1, -1]]})",
         "$.subMeshes[1][2]: expected a vertex index below 3, got -1"},
        {"{" + triangle + R"(, "triangles": [0, 1, 2], "uv": [0, 0]})",
         "$.uv: has 1 entries for 3 vertices"},
        {"{" + triangle + R"(, "triangles": [0, 1, 2], "boneIndices": [0]})",
         "$.boneIndices: expected one bone index per vertex (3), got 1"},
        {"{" + triangle + R"(, "triangles": [0, 1, 2], "bindposes": [[1, 0]]})",
         "$.bindposes[0]: expected a multiple of 16 numbers, got 2"},
        {R"({"triangles": [0, 1, 2]})", "$: a mesh needs \"vertices\""},
        {R"({"vertex": []})", "$.vertex: unknown key 'vertex'"},
    };
    for (const auto& [json, message] : cases) {
        try {
            MeshLoader::FromJson(json, "Mesh/Broken.json", "Broken");
            // Reached only if nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "read " << json;
        } catch (const DataError& e) {
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix test: the file name and place must come first, and further text may follow.
            EXPECT_EQ(std::string(e.what()).rfind("Mesh/Broken.json: " + message, 0), 0u)
                << json << "\n"
                << e.what();
        }
    }
}

}  // namespace
}  // namespace hh
