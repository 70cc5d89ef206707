/*
 * Runs whole scene frames against a NullRenderer and inspects the RenderFrame that RenderSystem
 * collected: which items were sent, in what order, how they were batched and which lights they
 * got. Objects are set up first, then a frame is advanced, and the checks read the result of that
 * frame. Batching depends on earlier frames as well, so its test steps several times, while most
 * others look at the first frame, before anything can merge. The last test leaves the backend out.
 */
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"

namespace hh {
namespace {

// Holds a scene with one camera at the origin looking along +Z, so an object's z is also its
// distance ahead of the camera.
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cam = scene_.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        // The system is handed a pointer to the fixture's backend; without a backend it collects
        // no items, and the tests would have nothing to inspect.
        scene_.System<RenderSystem>().SetBackend(&backend_);
    }

    // Adds one drawable object, by default a unit cube, and returns its renderer so that a test
    // can go on to disable, scale or hide it. An empty material list is allowed and yields an
    // object that is not drawn.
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

    // Whether an item drawn at the position was sent.
    static bool SentAt(const std::vector<RenderItem>& items, glm::vec3 at) {
        // Column 3 of the model matrix is the item's world position. A batch has an identity
        // matrix and would be found at the origin, so this suits tests that read the first frame,
        // before batches form.
        return std::any_of(items.begin(), items.end(), [&](const RenderItem& item) {
            return glm::length(glm::vec3(item.model[3]) - at) < 1e-4f;
        });
    }

    // Advances the scene by one step and returns the system's own frame by reference. A test that
    // needs the items beyond the next step has to copy them.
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

    // Of the four objects just the visible one counts: a disabled renderer, an inactive object and
    // an empty material list each give no item.
    EXPECT_EQ(Frame().items.size(), 1u);
    EXPECT_EQ(backend_.framesRendered(), 1);
    EXPECT_TRUE(backend_.lastHadCamera());

    scene_.FindByPath("Hidden")->SetActive(true);
    EXPECT_EQ(Frame().items.size(), 2u);
    scene_.Destroy(*scene_.FindByPath("Visible"));
    // A frame runs between the destruction and the count, so the check does not depend on when
    // within a frame the object goes away.
    scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(Frame().items.size(), 1u);
}

TEST_F(RenderSystemTest, OpaqueFirstNearToFarThenTransparentFromFarToNear) {
    auto glass = Make("Glass", MaterialBlend::Transparent);
    auto wood = Make("Wood");
    Add("Near glass", {0, 0, 3}, {glass});
    Add("Far glass", {0, 0, 30}, {glass});
    // The wall stands between two crates that share a material. Sorting by material first would
    // give 4, 25, 20 instead of 4, 20, 25.
    Add("Far wall", {0, 0, 20}, {Make("Wall")});
    Add("Far crate", {0, 0, 25}, {wood});
    Add("Near crate", {0, 0, 4}, {wood});

    const auto& items = Frame().items;
    ASSERT_EQ(items.size(), 5u);
    // Nearest opaque first whatever the material, so hidden pixels are never shaded.
    EXPECT_FLOAT_EQ(items[0].viewDistance, 4.f);
    // Distance runs to the object's position, not its near face: the wall at z = 20 gives 20,
    // although its front is at 19.5.
    EXPECT_FLOAT_EQ(items[1].viewDistance, 20.f);
    EXPECT_FLOAT_EQ(items[2].viewDistance, 25.f);
    // Glass starts after the three opaque items, with the pane at 30 ahead of the one at 3, so
    // that the nearer pane blends over the farther.
    EXPECT_EQ(items[3].material, glass.get());
    EXPECT_GT(items[3].viewDistance, items[4].viewDistance);
}

TEST_F(RenderSystemTest, WhatCannotReachTheScreenIsNotSent) {
    // Portrait 540 x 960, 60 degrees high: 5.5 units ahead (the far side of a unit box at 5)
    // the view reaches 3.18 units up and 1.79 to each side of the centre.
    Screen::SetSize(540, 960);
    auto wood = Make("Wood");
    // A box counts as visible when some part of it reaches the view. At x = 2.0 a unit box starts
    // at 1.5, inside the 1.79 limit; at 2.4 it starts at 1.9, outside. At y = 3.8 it starts at
    // 3.3, above 3.18. The box of size 10 at x = 6 starts at 1, so it is sent although its centre
    // is off screen.
    const struct {
        const char* name;
        glm::vec3 at;
        float size;
        bool sent;
    } cases[] = {
        {"ahead", {0, 0, 5}, 1, true},
        {"behind", {0, 0, -5}, 1, false},
        {"just inside the right edge", {2.0f, 0, 5}, 1, true},
        {"just past the right edge", {2.4f, 0, 5}, 1, false},
        {"past the top", {0, 3.8f, 5}, 1, false},
        {"off screen but reaching in", {6, 0, 5}, 10, true},
        {"beyond the far plane", {0, 0, 1100}, 1, false},
        {"around the camera", {0, 0, 0}, 4, true},
    };
    // The cases share one scene and one frame, so each needs its own position for SentAt to tell
    // them apart.
    for (const auto& c : cases)
        Add(c.name, c.at, {wood}).transform().SetLocalScale(glm::vec3(c.size));
    const auto& items = Frame().items;
    for (const auto& c : cases)
        EXPECT_EQ(SentAt(items, c.at), c.sent) << c.name;
}

// A prop the camera passes through is not drawn from inside; other things still are.
TEST_F(RenderSystemTest, ARendererHiddenFromInsideIsNotSentWhileTheCameraIsInOrAtItsBox) {
    auto wood = Make("Wood");
    // The prop at 0.6 does not contain the camera, but its near face is close enough to count as
    // touching; the one at 3 starts 2.5 ahead and is drawn. The wall sits at y = 0.2 so that
    // SentAt does not confuse it with the prop at the origin.
    const struct {
        const char* name;
        glm::vec3 at;
        bool hidden;
        bool sent;
    } cases[] = {
        {"prop around the camera", {0, 0, 0}, true, false},
        {"prop the camera touches", {0, 0, 0.6f}, true, false},  // its face is 0.1 ahead
        {"prop ahead", {0, 0, 3}, true, true},
        {"wall around the camera", {0, 0.2f, 0}, false, true},
    };
    for (const auto& c : cases) {
        auto& r = Add(c.name, c.at, {wood});
        r.SetHiddenWhenCameraInside(c.hidden);
        // At size 4 the wall reaches from y = -1.8 to 2.2, so the camera is well inside it, and it
        // must still be sent.
        if (!c.hidden)
            r.transform().SetLocalScale(glm::vec3(4.f));
    }
    const auto& items = Frame().items;
    for (const auto& c : cases)
        EXPECT_EQ(SentAt(items, c.at), c.sent) << c.name;
}

TEST_F(RenderSystemTest, StandingItemsThatLookTheSameAreDrawnAsOneBatch) {
    Screen::SetSize(540, 960);
    auto wood = Make("Wood");
    auto copy = wood->Clone();  // a renderer's own copy, same look
    auto red = Make("Red");
    red->SetColor({1, 0, 0, 1});
    auto outlined = Make("Outlined");
    outlined->SetOutlineColor(Color::Yellow());
    auto overlaid = wood->Clone();  // wood with a sheet over it looks different
    overlaid->SetColor("_OverlayColor", {0.3f, 0.9f, 0.45f, 0.5f});
    Add("Crate", {0, 0, 5}, {wood});
    Add("Crate copy", {1, 0, 6}, {copy});
    auto& mirrored = Add("Mirrored crate", {0, 2, 6}, {wood});
    mirrored.transform().SetLocalScale({-1, 1, 1});
    auto& moving = Add("Moving crate", {0, 1, 7}, {wood});
    Add("Red crate", {0, -1, 7}, {red});
    Add("Outlined crate", {1, 1, 7}, {outlined});
    Add("Overlaid crate", {1, 0, 7}, {overlaid});
    Add("Far crate", {0, 0, 80}, {wood});  // another patch of the world

    // Nudges the moving crate before each frame so that it never counts as standing. The items are
    // returned by value, so one step's list survives the next.
    auto step = [&] {
        moving.transform().Translate({0.01f, 0, 0});
        return Frame().items;
    };
    EXPECT_EQ(step().size(), 8u) << "nothing has stood still for a frame yet";
    step();
    const auto items = step();
    // The three wood crates near by as one; the moving, red, outlined, overlaid and far ones
    // alone.
    ASSERT_EQ(items.size(), 6u);
    const RenderItem* batch = nullptr;
    for (const RenderItem& item : items) {
        // A cube has 24 vertices, so 72 marks the merged mesh of three crates.
        if (item.mesh->vertexCount() == 3 * 24)
            batch = &item;
    }
    ASSERT_NE(batch, nullptr);
    // The crates' own transforms are already baked into the vertices; any other matrix here would
    // move them twice.
    EXPECT_EQ(batch->model, glm::mat4(1.f));
    EXPECT_EQ(batch->mesh->triangleCount(), 3 * 12);
    // In world space, and every triangle still facing out (the mirrored crate's turned round).
    const Mesh& mesh = *batch->mesh;
    const auto& tris = mesh.triangles();
    // Each triangle is matched to its nearest crate. On a unit cube a triangle's middle lies about
    // 0.55 from the centre (0.5 out, 1/6 along both other axes), so 0.75 leaves room for rounding
    // but catches a misplaced one.
    const glm::vec3 crates[] = {{0, 0, 5}, {1, 0, 6}, {0, 2, 6}};
    for (size_t t = 0; t < tris.size(); t += 3) {
        const glm::vec3 a = mesh.vertices()[tris[t]], b = mesh.vertices()[tris[t + 1]],
                        c = mesh.vertices()[tris[t + 2]];
        const glm::vec3 middle = (a + b + c) / 3.f;
        glm::vec3 centre = crates[0];
        for (glm::vec3 crate : crates) {
            if (glm::distance(middle, crate) < glm::distance(middle, centre))
                centre = crate;
        }
        EXPECT_LT(glm::distance(middle, centre), 0.75f) << "triangle " << t / 3;
        // Scaling x by -1 reverses the winding, so the mirrored crate would fail here unless its
        // corner order was swapped during merging.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), middle - centre), 0.f) << "triangle " << t / 3;
    }
    const uint64_t version = mesh.version();
    EXPECT_EQ(step().size(), 6u);
    EXPECT_EQ(mesh.version(), version) << "standing still, the batch is not made again";
    // An animated colour changes how the batch looks, not its mesh.
    for (float red : {0.5f, 0.6f}) {
        // Both materials take the same colour, so the three crates go on looking alike and stay
        // together.
        wood->SetColor({red, 0.4f, 0.2f, 1.f});
        copy->SetColor({red, 0.4f, 0.2f, 1.f});
        const auto now = step();
        EXPECT_EQ(now.size(), 6u);
        // Compares addresses: the batch has to keep the same Mesh object as well as the same
        // version.
        EXPECT_TRUE(std::any_of(now.begin(), now.end(),
                                [&](const RenderItem& i) { return i.mesh == &mesh; }));
        EXPECT_EQ(mesh.version(), version) << "red " << red;
    }

    // A member that starts to move leaves its batch.
    scene_.FindByPath("Crate copy")->transform().Translate({0, 0.5f, 0});
    // The copy is now drawn alone and the other two wood crates stay merged: one batch, the copy
    // and the five separate crates make seven.
    EXPECT_EQ(step().size(), 7u);
}

TEST_F(RenderSystemTest, EachItemGetsTheStrongestPointLightsThatReachIt) {
    auto addPoint = [&](glm::vec3 at, float intensity, float range) {
        auto& go = scene_.CreateObject("Lamp");
        go.transform().SetPosition(at);
        auto& l = go.AddComponent<Light>();
        l.SetType(LightType::Point);
        l.SetIntensity(intensity);
        l.SetRange(range);
    };
    // The sun counts among the frame's five lights, but as a directional light it must not appear
    // in an item's point light list.
    scene_.CreateObject("Sun").AddComponent<Light>();
    addPoint({0, 0, 12}, 1.f, 4.f);   // reaches the near box at its edge
    addPoint({0, 2, 10}, 0.5f, 6.f);  // right above it
    addPoint({0, 0, 9}, 3.f, 5.f);    // the brightest, close by
    addPoint({0, 0, 60}, 5.f, 8.f);   // reaches only the far box
    // Three lamps reach this box, with intensities 3, 1 and 0.5; the weakest is dropped by the
    // limit of two.
    Add("Near box", {0, 0, 10}, {Make("Wood")});
    Add("Far box", {0, 0, 55}, {Make("Wood")});
    // Out of reach of the lamps: the one at 12 ends at 16, and the one at 60 starts at 52.
    Add("Lonely box", {0, 0, 30}, {Make("Wood")});

    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.lights.size(), 5u);
    // Finds the item by its distance and returns the intensities of its point lights in stored
    // order. The intensities differ, so they identify the lamps.
    auto lightsOf = [&](float distance) {
        for (const RenderItem& item : frame.items) {
            if (std::abs(item.viewDistance - distance) < 0.5f) {
                std::vector<float> intensities;
                for (int i = 0; i < item.pointLightCount; ++i) {
                    // An item stores indices into the lights of its own frame, so they must be
                    // read together with that frame; entries from pointLightCount on are not used.
                    const RenderLight& l = frame.lights[item.pointLights[static_cast<size_t>(i)]];
                    EXPECT_EQ(l.type, LightType::Point);
                    intensities.push_back(l.intensity);
                }
                return intensities;
            }
        }
        ADD_FAILURE() << "no item at " << distance;
        return std::vector<float>{};
    };
    EXPECT_EQ(lightsOf(10.f), (std::vector<float>{3.f, 1.f}));  // at most two, strongest first
    EXPECT_EQ(lightsOf(55.f), (std::vector<float>{5.f}));
    EXPECT_TRUE(lightsOf(30.f).empty());
}

TEST_F(RenderSystemTest, MaterialsMapOntoSubMeshesAndOutlinesGroupByRenderer) {
    auto outline = Make("Yellow_Chair");
    outline->SetOutlineColor(Color::Yellow());
    auto& chair = Add("Chair", {0, 0, 5}, {outline});
    auto mesh = PrimitiveMesh::Create(PrimitiveType::Cube);
    mesh->SetSubMeshCount(2);
    // Sub-mesh 1 gets one triangle of its own, while sub-mesh 0 keeps the full cube.
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
    chair.GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Extra materials draw the last sub-mesh again.
    Add("Table", {0, 0, 6}, {Make("Top"), Make("Extra pass")});

    const auto& items = Frame().items;
    // The chair gives two items, one per sub-mesh with its single material repeated. The table
    // gives two as well, one per material on its single sub-mesh.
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
    // The return type is spelled out because plain deduction would drop the reference and return a
    // copy of the light.
    auto addLight = [&](LightType type, float intensity) -> Light& {
        auto& l = scene_.CreateObject("Light").AddComponent<Light>();
        l.SetType(type);
        l.SetIntensity(intensity);
        return l;
    };
    addLight(LightType::Point, 0.5f);
    addLight(LightType::Point, 2.f);
    // Turning 90 degrees about x swings the forward axis from +Z to -Y, which gives the direction
    // checked below.
    addLight(LightType::Directional, 1.f).transform().SetEulerAngles({90, 0, 0});
    addLight(LightType::Point, 0.f);

    const auto& lights = Frame().lights;
    ASSERT_EQ(lights.size(), 3u);
    // The directional light leads although a point light is twice as strong: kind is compared
    // before intensity. The light of intensity 0 is left out, so four lights become three.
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
    // Set after the frame that removes the camera, so the single call counted below belongs to the
    // next frame.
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

// Uses a bare scene rather than the fixture, whose setup installs a backend. Bounds come from the
// mesh and transform and need no collected frame: a sphere of diameter 1 at (1, 2, 3) is centred
// at y = 2.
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
