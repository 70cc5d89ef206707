/*
 * Checks who owns the materials and meshes that renderers and filters hand out. Setting a shared
 * asset stores it as it is; asking for the private version replaces it with a copy, which from
 * then on is also what the shared getter returns. Later requests must reuse that copy, or each
 * access would make another one. Texture scale and offset lookups on a material are covered too.
 */
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Each test gets new materials with its fixture, so changing wood_ in one does not affect another.
class RendererMaterialsTest : public ::testing::Test {
protected:
    Scene scene_;
    std::shared_ptr<Material> wood_ = std::make_shared<Material>("Wood");
    std::shared_ptr<Material> metal_ = std::make_shared<Material>("Metal");
};

TEST_F(RendererMaterialsTest, MaterialsGivesOwnCopiesOnceAndLeavesTheSharedAssetAlone) {
    auto& a = scene_.CreateObject("A").AddComponent<MeshRenderer>();
    auto& b = scene_.CreateObject("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterials({wood_, metal_});
    b.SetSharedMaterials({wood_});

    auto own = a.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], wood_);
    EXPECT_EQ(own[0]->name(), "Wood (Instance)");
    EXPECT_EQ(own[1]->name(), "Metal (Instance)");
    // The colour goes to the copy; the asset stays white, and the second renderer still holds the
    // asset itself.
    own[0]->SetColor(Color::Red());
    EXPECT_EQ(wood_->color(), Color::White());
    EXPECT_EQ(b.sharedMaterial(), wood_);
    // Asking again gives the same copies, and they are what is drawn.
    EXPECT_EQ(a.materials(), own);
    EXPECT_EQ(a.material(), own[0]);
    EXPECT_EQ(a.sharedMaterials(), own);
}

TEST_F(RendererMaterialsTest, RestoredCopiesStayOwnAndNewAssetsGetCopied) {
    auto& r = scene_.CreateObject("Prop").AddComponent<MeshRenderer>();
    r.SetSharedMaterials({wood_});
    // Keeps the copies alive while another material is shown, as a highlight would that is put on
    // and taken off again.
    auto saved = r.materials();

    auto outline = std::make_shared<Material>("Yellow_Wood");
    r.SetSharedMaterials({outline});
    EXPECT_EQ(r.sharedMaterial(), outline);

    r.SetSharedMaterials(saved);
    EXPECT_EQ(r.materials(), saved);  // still this renderer's copies: not copied again

    r.SetSharedMaterial(outline);
    // The outline was set as a shared asset and is not a copy made by this renderer, so asking for
    // the private material copies it.
    EXPECT_NE(r.material(), outline);
    EXPECT_EQ(r.material()->name(), "Yellow_Wood (Instance)");
}

TEST_F(RendererMaterialsTest, SpriteSheetVectorsOverrideTheTextureScaleAndOffset) {
    // Three sources are tried, strongest first: the vector named with the ScaleOffset suffix, the
    // vector named like the texture, then the plain scale and offset. Each step below adds a
    // stronger one, and the result has to switch to it.
    wood_->SetMainTextureScale({2, 2});
    wood_->SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(wood_->EffectiveScaleOffset("_MainTex"), glm::vec4(2, 2, 0.5f, 0));
    wood_->SetVector("_MainTex", {0.25f, 0.5f, 0.75f, 0.5f});
    EXPECT_EQ(wood_->EffectiveScaleOffset("_MainTex"), glm::vec4(0.25f, 0.5f, 0.75f, 0.5f));
    wood_->SetVector("_MainTexScaleOffset", {1, 1, 0.1f, 0.2f});
    EXPECT_EQ(wood_->EffectiveScaleOffset("_MainTex"), glm::vec4(1, 1, 0.1f, 0.2f));
    // A copy carries every property.
    auto copy = wood_->Clone();
    EXPECT_EQ(copy->EffectiveScaleOffset("_MainTex"), glm::vec4(1, 1, 0.1f, 0.2f));
    // The plain scale is overridden, not overwritten: it still reads (2, 2).
    EXPECT_EQ(copy->mainTextureScale(), glm::vec2(2, 2));
}

TEST_F(RendererMaterialsTest, MeshFilterMeshIsAPrivateCopy) {
    auto& go = scene_.CreateObject("Table");
    auto& filter = go.AddComponent<MeshFilter>();
    auto shared = PrimitiveMesh::Create(PrimitiveType::Cube);
    filter.SetSharedMesh(shared);
    auto own = filter.mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter.mesh(), own);
    EXPECT_EQ(filter.sharedMesh(), own);
    // Clearing the private copy must leave the shared cube with its 24 vertices.
    own->Clear();
    EXPECT_EQ(shared->vertexCount(), 24);
}

}  // namespace
}  // namespace hh
