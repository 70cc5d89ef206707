#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cam = scene_.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        scene_.System<RenderSystem>().SetBackend(&backend_);
    }

    MeshRenderer& Add(const std::string& name, glm::vec3 position,
                      std::vector<std::shared_ptr<Material>> materials,
                      PrimitiveType type = PrimitiveType::Cube) {
        auto& go = scene_.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Create(type));
        auto& r = go.AddComponent<MeshRenderer>();
        r.SetSharedMaterials(std::move(materials));
        return r;
    }

    static std::shared_ptr<Material> Make(const std::string& name,
                                          MaterialBlend blend = MaterialBlend::Opaque) {
        auto m = std::make_shared<Material>(name);
        m->SetBlend(blend);
        return m;
    }

    const RenderFrame& Frame() {
        scene_.Frame(1.0 / 60.0);
        return scene_.System<RenderSystem>().lastFrame();
    }

    Scene scene_;
    NullRenderer backend_;
};

TEST_F(RenderSystemTest, DrawsOnlyEnabledRenderersOnActiveObjects) {
    auto opaque = Make("Wood");
    Add("Visible", {0, 0, 5}, {opaque});
    Add("Disabled", {0, 0, 5}, {opaque}).SetEnabled(false);
    Add("Hidden", {0, 0, 5}, {opaque}).gameObject().SetActive(false);
    Add("NoMaterial", {0, 0, 5}, {});

    EXPECT_EQ(Frame().items.size(), 1u);
    EXPECT_EQ(backend_.framesRendered(), 1);
    EXPECT_TRUE(backend_.lastHadCamera());

    scene_.FindByPath("Hidden")->SetActive(true);
    EXPECT_EQ(Frame().items.size(), 2u);
    scene_.Destroy(*scene_.FindByPath("Visible"));
    scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(Frame().items.size(), 1u);
}

TEST_F(RenderSystemTest, OpaqueFirstThenTransparentFromFarToNear) {
    auto glass = Make("Glass", MaterialBlend::Transparent);
    Add("Near glass", {0, 0, 3}, {glass});
    Add("Far glass", {0, 0, 30}, {glass});
    Add("Wall", {0, 0, 10}, {Make("Wall")});

    const auto& items = Frame().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].material->name(), "Wall");
    EXPECT_GT(items[1].viewDistance, items[2].viewDistance);
}

TEST_F(RenderSystemTest, MaterialsMapOntoSubMeshesAndOutlinesGroupByRenderer) {
    auto outline = Make("Yellow_Chair");
    outline->SetOutlineColor(Color::Yellow());
    auto& chair = Add("Chair", {0, 0, 5}, {outline});
    auto mesh = PrimitiveMesh::Create(PrimitiveType::Cube);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
    chair.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Extra materials draw the last sub-mesh again.
    Add("Table", {0, 0, 6}, {Make("Top"), Make("Extra pass")});

    const auto& items = Frame().items;
    ASSERT_EQ(items.size(), 4u);
    int chairItems = 0;
    for (const RenderItem& item : items) {
        if (item.material == outline.get()) {
            ++chairItems;
            EXPECT_NE(item.outlineGroup, 0);
        } else {
            EXPECT_EQ(item.outlineGroup, 0);
            EXPECT_EQ(item.subMesh, 0);  // the cube has one sub-mesh
        }
    }
    EXPECT_EQ(chairItems, 2);  // one material, two sub-meshes
}

TEST_F(RenderSystemTest, LightsComeDirectionalFirstThenBrightestAndSkipDarkOnes) {
    auto addLight = [&](LightType type, float intensity) -> Light& {
        auto& l = scene_.CreateObject("Light").AddComponent<Light>();
        l.SetType(type);
        l.SetIntensity(intensity);
        return l;
    };
    addLight(LightType::Point, 0.5f);
    addLight(LightType::Point, 2.f);
    addLight(LightType::Directional, 1.f).transform().SetEulerAngles({90, 0, 0});
    addLight(LightType::Point, 0.f);

    const auto& lights = Frame().lights;
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(lights[0].type, LightType::Directional);
    EXPECT_NEAR(lights[0].direction.y, -1.f, 1e-5f);  // tilted forward toward down
    EXPECT_FLOAT_EQ(lights[1].intensity, 2.f);
    EXPECT_FLOAT_EQ(lights[2].intensity, 0.5f);
}

TEST_F(RenderSystemTest, WithoutACameraOnlyTheUiIsCollected) {
    scene_.Destroy(*scene_.FindByPath("Main Camera"));
    scene_.Frame(1.0 / 60.0);
    Add("Box", {0, 0, 5}, {Make("Wood")});
    int uiCalls = 0;
    scene_.System<RenderSystem>().SetUiBuilder([&](Scene&, UiDrawList& ui) {
        ++uiCalls;
        ui.items.push_back(UiQuad{});
    });
    const RenderFrame& frame = Frame();
    EXPECT_FALSE(frame.view.hasCamera);
    EXPECT_TRUE(frame.items.empty());
    EXPECT_EQ(backend_.lastUiItemCount(), 1);
    EXPECT_EQ(uiCalls, 1);
}

TEST(RenderSystemHeadless, WithoutABackendNothingIsCollectedButComponentsWork) {
    Scene scene;
    auto& go = scene.CreateObject("Box");
    go.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Sphere);
    auto& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterials({std::make_shared<Material>("Wood")});
    go.transform().SetPosition({1, 2, 3});
    scene.Frame(1.0 / 60.0);
    EXPECT_TRUE(scene.System<RenderSystem>().lastFrame().items.empty());
    EXPECT_NEAR(r.bounds().center.y, 2.f, 1e-5f);
    EXPECT_NEAR(r.bounds().size().x, 1.f, 1e-5f);
}

}  // namespace
}  // namespace hh
