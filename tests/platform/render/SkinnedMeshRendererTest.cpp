/*
 * Poses a four-vertex mesh with two bones and checks what the renderer hands over for drawing.
 * PrepareDraw returns the mesh to draw and writes the matrix to draw it with: with bone data, a
 * skinned copy in world space and an identity matrix; without it, the shared mesh and the root's
 * matrix. The copy is reused between calls, and its two version numbers tell moved vertices from a
 * changed shape.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Builds the chain Body, Hip, Arm. Body stands at x = 10 and Hip adds no offset, so world
    // results are shifted by 10; Arm starts one unit up, where its bind pose expects it.
    void SetUp() override {
        auto& body = scene_.CreateObject("Body");
        body.transform().SetPosition({10, 0, 0});
        skin_ = &body.AddComponent<SkinnedMeshRenderer>();
        hip_ = &scene_.CreateObject("Hip", &body.transform()).transform();
        arm_ = &scene_.CreateObject("Arm", hip_).transform();
        arm_->SetLocalPosition({0, 1, 0});

        mesh_ = std::make_shared<Mesh>("Bean");
        mesh_->SetVertices(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh_->SetTriangles(std::vector<int>{0, 2, 1, 1, 2, 3});
        mesh_->RecalculateNormals();
        skin_->SetSharedMesh(mesh_);
    }

    // Adds the bone data. It is kept out of SetUp so that the test without bones can use the plain
    // mesh.
    void Bind() {
        // One bone per vertex: the lower two follow bone 0, the upper two bone 1. The numbers
        // index both the bind poses and the bone list, so those must keep the same order.
        mesh_->SetBoneIndices(std::vector<int>{0, 0, 1, 1});
        // Bind pose: the arm bone sat at y = 1 in mesh space.
        glm::mat4 armBind(1.f);
        // A bind pose takes mesh space to bone space, so it holds the inverse of the bone's place:
        // the vertex (0, 1, 0) becomes (0, 0, 0), right at the arm.
        armBind[3] = glm::vec4(0, -1, 0, 1);
        mesh_->SetBindposes(std::vector<glm::mat4>{glm::mat4(1.f), armBind});
        skin_->SetBones({Ref<Transform>(hip_), Ref<Transform>(arm_)});
    }

    Scene scene_;
    SkinnedMeshRenderer* skin_ = nullptr;
    Transform* hip_ = nullptr;
    Transform* arm_ = nullptr;
    std::shared_ptr<Mesh> mesh_;
};

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirOwnBone) {
    Bind();
    arm_->SetLocalPosition({0, 3, 0});  // the arm bone moved up by 2
    // Starts as a zero matrix, so the identity checked below must have been written by the call.
    glm::mat4 model(0.f);
    const Mesh* drawn = skin_->PrepareDraw(model);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(model, glm::mat4(1.f));  // skinned vertices are already in world space
    const auto& v = drawn->vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], glm::vec3(10, 0, 0));
    EXPECT_EQ(v[1], glm::vec3(11, 0, 0));
    // The bind pose takes (0, 1, 0) to the arm's origin, and the arm now stands at (10, 3, 0).
    EXPECT_EQ(v[2], glm::vec3(10, 3, 0));
    EXPECT_EQ(v[3], glm::vec3(11, 3, 0));
    EXPECT_EQ(drawn->triangles(), mesh_->triangles());
    EXPECT_EQ(mesh_->vertices()[2], glm::vec3(0, 1, 0));  // the shared mesh is untouched
}

TEST_F(SkinnedMeshRendererTest, MovingBonesChangeOnlyPositionsAndNormalsAChangedSourceAll) {
    Bind();
    glm::mat4 model(0.f);
    const Mesh* drawn = skin_->PrepareDraw(model);
    ASSERT_NE(drawn, nullptr);
    // The version follows every change; the shape version stays put while only the pose moves, so
    // a user of the mesh can skip what did not change.
    const uint64_t shape = drawn->shapeVersion(), version = drawn->version();
    arm_->SetLocalPosition({0, 3, 0});
    ASSERT_EQ(skin_->PrepareDraw(model), drawn);
    EXPECT_NE(drawn->version(), version) << "the vertices moved";
    EXPECT_EQ(drawn->shapeVersion(), shape) << "uv, colours and triangles are not set again";
    EXPECT_EQ(drawn->vertices()[2], glm::vec3(10, 3, 0));

    // The source mesh changed: the skinned copy takes its new triangles and colours.
    mesh_->SetTriangles(std::vector<int>{0, 1, 2});
    mesh_->SetColors(std::vector<Color>(4, Color::Yellow()));
    ASSERT_EQ(skin_->PrepareDraw(model), drawn);
    EXPECT_NE(drawn->shapeVersion(), shape);
    EXPECT_EQ(drawn->triangles(), mesh_->triangles());
    EXPECT_EQ(drawn->colors(), mesh_->colors());
}

TEST_F(SkinnedMeshRendererTest, AGoneBoneLeavesItsVerticesAtTheRoot) {
    Bind();
    skin_->SetRootBone(Ref<Transform>(hip_));
    scene_.Destroy(arm_->gameObject());
    // Lets the destruction take effect before the pose is read.
    scene_.Frame(1.0 / 60.0);
    glm::mat4 model(1.f);
    const auto& v = skin_->PrepareDraw(model)->vertices();
    // With its bone gone, the vertex (0, 1, 0) is placed by the root bone at (10, 0, 0), without
    // the arm's bind pose.
    EXPECT_EQ(v[2], glm::vec3(10, 1, 0));
}

TEST_F(SkinnedMeshRendererTest, WithoutBoneDataItDrawsLikeAMeshAtTheRootBone) {
    hip_->SetLocalPosition({0, 5, 0});
    glm::mat4 model(1.f);
    EXPECT_EQ(skin_->PrepareDraw(model), mesh_.get());
    EXPECT_EQ(glm::vec3(model[3]), glm::vec3(10, 0, 0));  // no root bone: its own object
    skin_->SetRootBone(Ref<Transform>(hip_));
    EXPECT_EQ(skin_->PrepareDraw(model), mesh_.get());
    EXPECT_EQ(glm::vec3(model[3]), glm::vec3(10, 5, 0));
    // The mesh is 1 high and the root bone stands at y = 5, so the box runs from 5 to 6.
    EXPECT_NEAR(skin_->bounds().center.y, 5.5f, 1e-5f);
}

}  // namespace
}  // namespace hh
