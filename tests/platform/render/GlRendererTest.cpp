// Draws a small lit scene with an outlined object and UI text through the real OpenGL
// backend, offscreen (no display needed), and checks the picture for content. Pictures
// differ slightly between machines, so nothing is compared pixel by pixel.

#include "platform/render/GlRenderer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/camera/Camera.h"
#include "platform/render/BackgroundRing.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "support/ScratchDir.h"

namespace hh {
namespace {

class GlRendererTest : public ::testing::Test {
protected:
    // Each run of the suite opens its window (and GL context) and closes it at the end, and
    // each test draws with its own renderer: nothing made in one context is used in another
    // when the tests run again (--gtest_repeat) or in another order.
    static void SetUpTestSuite() {
        std::string error;
        window_ = Window::Create({.visible = false, .videoDriver = "offscreen"}, error);
        ASSERT_NE(window_, nullptr) << error;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window_);
        Screen::SetSize(540, 960);
        std::string error;
        // As screenshots: full resolution, multisampled.
        renderer_ = GlRenderer::Create(error, {.samples = 4, .renderScale = 1.f});
        ASSERT_NE(renderer_, nullptr) << error;
        scene_.System<RenderSystem>().SetBackend(renderer_.get());
    }

    static std::shared_ptr<Material> Colour(const std::string& name, Color c) {
        auto m = std::make_shared<Material>(name);
        m->SetColor(c);
        return m;
    }

    // The main camera, at `at` looking at `target`.
    Camera& AddCamera(glm::vec3 at, glm::vec3 target) {
        auto& cam = scene_.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(at);
        cam.transform().LookAt(target);
        return cam.AddComponent<Camera>();
    }

    GameObject& Add(const std::string& name, PrimitiveType type, glm::vec3 position,
                    std::shared_ptr<Material> material) {
        auto& go = scene_.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Create(type));
        go.AddComponent<MeshRenderer>().SetSharedMaterials({std::move(material)});
        return go;
    }

    void BuildRoom() {
        AddCamera({0, 6, -9}, {0, 0.5f, 0});
        auto& sun = scene_.CreateObject("Sun").AddComponent<Light>();
        sun.transform().SetEulerAngles({50, 30, 0});
        sun.SetIntensity(0.9f);

        Add("Floor", PrimitiveType::Plane, {0, 0, 0}, Colour("Floor", {0.9f, 0.85f, 0.7f}));
        Add("Ball", PrimitiveType::Sphere, {-2, 0.5f, 0}, Colour("Red", {0.9f, 0.2f, 0.2f}));
        Add("Pillar", PrimitiveType::Cylinder, {2, 1, 1}, Colour("Blue", {0.2f, 0.4f, 0.9f}));
        Add("Body", PrimitiveType::Capsule, {0, 1, 2.5f}, Colour("Green", {0.3f, 0.8f, 0.3f}));
        auto outlined = Colour("Yellow_Box", {0.6f, 0.4f, 0.25f});
        outlined->SetOutlineColor({1.f, 0.85f, 0.f, 1.f});
        outlined->SetOutlineWidth(6.f);
        Add("Box", PrimitiveType::Cube, {0, 0.5f, -1.5f}, outlined);
    }

    std::shared_ptr<Texture> Draw() {
        scene_.Frame(1.0 / 60.0);
        return renderer_->ReadPixels();
    }

    static int Count(const Texture& image, Color target, float tolerance) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                Color c = image.GetPixel(x, y);
                if (std::abs(c.r - target.r) < tolerance && std::abs(c.g - target.g) < tolerance &&
                    std::abs(c.b - target.b) < tolerance)
                    ++n;
            }
        }
        return n;
    }

    // A dark bar at the top of a 540 x 960 screen with a white text centred on it.
    static void AddTitleBar(UiDrawList& ui, const std::string& text) {
        ui.screenWidth = 540;
        ui.screenHeight = 960;
        UiQuad bar;
        bar.rect = {20, 880, 500, 60};
        bar.color = {0.1f, 0.1f, 0.3f, 0.8f};
        ui.items.push_back(bar);
        UiText title;
        title.rect = {20, 880, 500, 60};
        title.text = text;
        title.fontSize = 40.f;
        title.align = UiTextAlign::MiddleCenter;
        title.color = Color::White();
        ui.items.push_back(title);
    }

    static constexpr Color kBackground{0.55f, 0.78f, 0.95f, 1.f};
    // The background's red at a pixel of a 540 x 960 picture: darkened by
    // strength * smoothstep(0.55, 1.35, |p|), p the pixel's place in -1..1 with the long side
    // shrunk to keep it round.
    static float DarkenedBackgroundRed(int x, int y) {
        const float px = ((x + 0.5f) / 540.f * 2.f - 1.f) * (540.f / 960.f);
        const float py = (y + 0.5f) / 960.f * 2.f - 1.f;
        const float t = std::clamp((std::sqrt(px * px + py * py) - 0.55f) / 0.8f, 0.f, 1.f);
        return kBackground.r * (1.f - 0.22f * t * t * (3.f - 2.f * t));
    }

    static inline std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;  // outlives the scene that draws with it
    Scene scene_;
};

TEST_F(GlRendererTest, LitSceneWithOutlineAndTextFillsTheWindowSizedPicture) {
    BuildRoom();
    scene_.System<RenderSystem>().SetUiBuilder(
        [](Scene&, UiDrawList& ui) { AddTitleBar(ui, "Haunt & Hide 300"); });
    auto image = Draw();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 540);
    EXPECT_EQ(image->height(), 960);

    std::set<uint32_t> colours;
    const auto& px = image->pixels();
    for (size_t i = 0; i < px.size(); i += 4)
        colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 1000u) << "shading, outlines and text give many colours";

    EXPECT_GT(Count(*image, {1.f, 0.85f, 0.f}, 0.08f), 300) << "the outline shows";
    // The text: bright pixels inside the dark bar at the top (rows from the top).
    int bright = 0;
    for (int y = 960 - 940; y < 960 - 880; ++y)
        for (int x = 20; x < 520; ++x)
            bright += image->GetPixel(x, y).r > 0.9f ? 1 : 0;
    EXPECT_GT(bright, 500) << "the title is drawn";
}

TEST_F(GlRendererTest, LowTierDrawsTheSceneSmallerButThePictureAndTextAtFullSize) {
    BuildRoom();
    auto title = [](Scene&, UiDrawList& ui) {
        UiText text;
        text.rect = {20, 880, 500, 60};
        text.text = "Haunt & Hide 300";
        text.fontSize = 40.f;
        text.align = UiTextAlign::MiddleCenter;
        text.color = {1.f, 0.f, 1.f, 1.f};
        ui.items.push_back(text);
    };
    scene_.System<RenderSystem>().SetUiBuilder(title);
    auto full = Draw();
    std::string error;
    auto low = GlRenderer::Create(error, {.samples = 0, .renderScale = 0.5f});
    ASSERT_TRUE(low) << error;
    EXPECT_EQ(low->settings().renderScale, 0.5f);
    scene_.System<RenderSystem>().SetBackend(low.get());
    scene_.Frame(1.0 / 60.0);
    auto small = low->ReadPixels();
    ASSERT_TRUE(full && small);
    EXPECT_EQ(small->width(), 540);
    EXPECT_EQ(small->height(), 960);
    // The same picture: the outline and the lit objects in the same places, within the blur
    // of the upscale.
    const Color outline{1.f, 0.85f, 0.f};
    const int fullOutline = Count(*full, outline, 0.08f),
              lowOutline = Count(*small, outline, 0.08f);
    EXPECT_GT(lowOutline, fullOutline / 2);
    EXPECT_LT(lowOutline, fullOutline * 2);
    // The text is drawn at full size over the scaled scene: as many crisp magenta pixels.
    const Color magenta{1.f, 0.f, 1.f};
    const int fullText = Count(*full, magenta, 0.1f), lowText = Count(*small, magenta, 0.1f);
    EXPECT_GT(fullText, 500);
    EXPECT_NEAR(lowText, fullText, fullText / 20);
    scene_.System<RenderSystem>().SetBackend(renderer_.get());
}

TEST_F(GlRendererTest, CornersDarkenAsTheVignetteSaysWithOrWithoutACameraAtAnyScale) {
    const Color background = kBackground;
    auto expected = [&](int x, int y) { return DarkenedBackgroundRed(x, y); };
    std::string error;
    auto low = GlRenderer::Create(error, {.samples = 0, .renderScale = 0.5f});
    ASSERT_TRUE(low) << error;
    auto& cam = scene_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetBackgroundColor(background);
    for (bool withCamera : {true, false}) {
        cam.SetActive(withCamera);
        for (GlRenderer* r : {renderer_.get(), low.get()}) {
            scene_.System<RenderSystem>().SetBackend(r);
            scene_.Frame(1.0 / 60.0);
            auto image = r->ReadPixels();
            ASSERT_TRUE(image);
            const auto scale = testing::Message() << "scale " << r->settings().renderScale
                                                  << (withCamera ? "" : ", no camera");
            // Rows top first in the image, bottom first in the formula: the picture is
            // symmetric, so corners and edges read the same either way.
            for (auto [x, y] : {std::pair{270, 480},
                                {0, 0},
                                {539, 959},
                                {0, 480},
                                {270, 0},
                                {100, 900},
                                {440, 60}}) {
                EXPECT_NEAR(image->GetPixel(x, y).r, expected(x, y), 2.5f / 255.f)
                    << scale << " at " << x << ", " << y;
            }
        }
    }
    scene_.System<RenderSystem>().SetBackend(renderer_.get());
}

TEST_F(GlRendererTest, AMeshWhoseVerticesMoveSendsOnlyPositionsAndNormalsAgain) {
    BuildRoom();
    auto mesh = std::make_shared<Mesh>(*PrimitiveMesh::Create(PrimitiveType::Sphere));
    auto& go = scene_.CreateObject("Moving");
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    go.AddComponent<MeshRenderer>().SetSharedMaterials({Colour("Moving", {1, 0, 1})});
    std::string error;
    auto counting = GlRenderer::Create(error, {.samples = 0});
    ASSERT_TRUE(counting) << error;
    scene_.System<RenderSystem>().SetBackend(counting.get());
    scene_.Frame(1.0 / 60.0);
    const auto n = static_cast<long long>(mesh->vertexCount());
    const long long indices = 3LL * mesh->triangleCount();

    std::vector<glm::vec3> v = mesh->vertices();
    for (glm::vec3& p : v)
        p *= 1.1f;
    mesh->SetVertices(v);
    mesh->SetNormals(std::vector<glm::vec3>(mesh->normals()));
    scene_.Frame(1.0 / 60.0);
    // Position, normal and the smoothed normal: nine floats a vertex, nothing else.
    EXPECT_EQ(counting->stats().bufferBytes, n * 9 * 4);

    mesh->SetColors(std::vector<Color>(static_cast<size_t>(n), Color::White()));
    scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(counting->stats().bufferBytes, n * 15 * 4 + indices * 4) << "a new shape: all";
    scene_.System<RenderSystem>().SetBackend(renderer_.get());
}

TEST_F(GlRendererTest, OutlineDisappearsWithThePlainMaterial) {
    BuildRoom();
    auto withOutline = Count(*Draw(), {1.f, 0.85f, 0.f}, 0.08f);
    auto& box = *scene_.FindByPath("Box")->GetComponent<MeshRenderer>();
    box.SetSharedMaterials({Colour("Box", {0.6f, 0.4f, 0.25f})});
    auto without = Count(*Draw(), {1.f, 0.85f, 0.f}, 0.08f);
    EXPECT_GT(withOutline, 300);
    EXPECT_LT(without, withOutline / 10);
}

TEST_F(GlRendererTest, MeshRebuiltEveryFrameIsDrawnAsItIsNow) {
    BuildRoom();
    auto fanMaterial = Colour("Cone", {1.f, 0.f, 1.f});
    fanMaterial->SetShader(MaterialShader::Unlit);
    fanMaterial->SetDoubleSided(true);
    auto& fan = scene_.CreateObject("Fan");
    auto mesh = std::make_shared<Mesh>("VisionCone");
    fan.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    fan.AddComponent<MeshRenderer>().SetSharedMaterials({fanMaterial});
    fan.transform().SetPosition({0, 0.05f, 0});

    auto build = [&](float radius) {
        std::vector<glm::vec3> v = {{0, 0, 0}};
        std::vector<int> t;
        for (int i = 0; i <= 16; ++i) {
            float a = -0.6f + 1.2f * float(i) / 16.f;
            v.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
            if (i > 0)
                t.insert(t.end(), {0, i, i + 1});
        }
        mesh->Clear();
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
    };
    build(1.f);
    int small = Count(*Draw(), {1.f, 0.f, 1.f}, 0.05f);
    build(4.f);
    int large = Count(*Draw(), {1.f, 0.f, 1.f}, 0.05f);
    EXPECT_GT(small, 50);
    EXPECT_GT(large, small * 4);
}

// The UI module's own components, laid out on a canvas, reach the picture: a coin icon
// (a PNG from the assets) and a label.
TEST_F(GlRendererTest, CanvasImagesAndTextsAreDrawn) {
    auto& canvas = scene_.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& coin = scene_.CreateObject("Coin", &canvas.transform());
    auto& coinRect = coin.AddComponent<RectTransform>();
    coinRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    coinRect.SetSizeDelta({400, 400});
    coin.AddComponent<Image>().SetSpritePath("Icon/coin");
    auto& label = scene_.CreateObject("Label", &canvas.transform());
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 0});
    labelRect.SetPivot({0.5f, 0});
    labelRect.SetSizeDelta({0, 300});
    auto& text = label.AddComponent<Text>();
    text.SetText("12345");
    text.SetFontSize(160);
    text.SetAlignment(UiTextAlign::MiddleCenter);
    text.SetColor({1.f, 0.f, 1.f, 1.f});
    auto& panel = scene_.CreateObject("Panel", &canvas.transform());  // no sprite: plain colour
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 1}, {0, 1});
    panelRect.SetPivot({0, 1});
    panelRect.SetSizeDelta({200, 200});
    panel.AddComponent<Image>().SetColor({0.f, 1.f, 1.f, 0.5f});
    scene_.System<RenderSystem>().SetUiBuilder(&UiDrawListBuilder::Build);

    auto image = Draw();
    ASSERT_TRUE(image);
    // The label sits at the bottom, the coin in the middle, the half-transparent panel at the
    // top left; the background is the camera-less clear colour.
    EXPECT_GT(Count(*image, {1.f, 0.f, 1.f}, 0.1f), 2000) << "the label is drawn";
    // The mirrored corner shows the background under the same darkening of the corners.
    const Color corner = image->GetPixel(20, 20), bg = image->GetPixel(519, 20);
    EXPECT_NEAR(corner.r, bg.r * 0.5f, 0.02f) << "the panel is half cyan over the background";
    EXPECT_NEAR(corner.g, 0.5f + bg.g * 0.5f, 0.02f);
    const Color middle = image->GetPixel(270, 480);
    const Color background = image->GetPixel(20, 480);
    EXPECT_GT(std::abs(middle.r - background.r) + std::abs(middle.g - background.g) +
                  std::abs(middle.b - background.b),
              0.3f)
        << "the coin covers the middle";
}

// Fog starts at 35 m; the runway reaches from 1 m to 61 m, its centre nearer than the fog.
TEST_F(GlRendererTest, FogTintsTheFarPartOfAnObjectWhoseCentreIsNearerThanTheFog) {
    AddCamera({0, 2, -1}, {0, 0, 30});
    auto white = Colour("Runway", Color::White());
    white->SetShader(MaterialShader::Unlit);
    Add("Runway", PrimitiveType::Cube, {0, 0, 30}, white).transform().SetLocalScale({4, 0.2f, 60});
    RenderEnvironment& env = scene_.System<RenderSystem>().environment();
    env.fogColor = {1.f, 0.f, 0.f, 1.f};
    env.fogStart = 35.f;
    env.fog = false;
    auto clear = Draw();
    env.fog = true;
    auto fogged = Draw();
    ASSERT_TRUE(clear && fogged);
    int tinted = 0, runway = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Color a = clear->GetPixel(x, y), b = fogged->GetPixel(x, y);
            if (a.r > 0.95f && a.g > 0.95f)  // the runway
                ++runway;
            if (a.g - b.g > 0.05f && b.r > 0.95f)
                ++tinted;
        }
    }
    EXPECT_GT(runway, 2000);
    EXPECT_GT(tinted, 200) << "the far end turns toward the fog colour";
    EXPECT_LT(tinted, runway / 2) << "the near end keeps its colour";
}

TEST_F(GlRendererTest, AnOpaqueOverlayGivesThePixelsOfTheSheetBlendedOverTheLitSurface) {
    AddCamera({0, 6, -9}, {0, 0, 0});
    scene_.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    auto& lamp = scene_.CreateObject("Lamp").AddComponent<Light>();
    lamp.SetType(LightType::Point);
    lamp.SetRange(8.f);
    lamp.transform().SetPosition({1, 2, 0});
    // Fog over the sheet's far half and the darkened corners act on its pixels too.
    RenderEnvironment& env = scene_.System<RenderSystem>().environment();
    env.fog = true;
    env.fogStart = 9.f;
    env.fogEnd = 16.f;
    // Bright enough that its lit colour rolls off toward white: that is not linear, so the
    // overlay has to come after the light, not be folded into the surface's colour.
    const Color floor{0.95f, 0.8f, 0.5f, 1.f};
    Add("Floor", PrimitiveType::Plane, {0, 0, 0}, Colour("Floor", floor));
    auto sheet = Colour("Sheet", {0.3f, 0.9f, 0.45f, 0.5775f});
    sheet->SetShader(MaterialShader::Unlit);
    sheet->SetBlend(MaterialBlend::Transparent);
    auto overlaid = Colour("Overlaid", floor);
    overlaid->SetColor("_OverlayColor", sheet->color());
    auto& mark = Add("Mark", PrimitiveType::Plane, {0.5f, 0.02f, 1}, sheet);
    mark.transform().SetLocalScale({0.5f, 1, 0.7f});  // on the floor

    mark.SetActive(false);
    const auto bare = Draw();
    mark.SetActive(true);
    const auto blended = Draw();
    mark.GetComponent<MeshRenderer>()->SetSharedMaterials({overlaid});
    const auto opaque = Draw();
    ASSERT_TRUE(bare && blended && opaque);
    int marked = 0;
    float worst = 0.f;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Color b = blended->GetPixel(x, y), o = opaque->GetPixel(x, y);
            const Color under = bare->GetPixel(x, y);
            worst =
                std::max({worst, std::abs(b.r - o.r), std::abs(b.g - o.g), std::abs(b.b - o.b)});
            marked += under.r - b.r > 0.2f ? 1 : 0;
        }
    }
    EXPECT_GT(marked, 20000) << "the sheet is drawn";
    EXPECT_LE(worst, 2.5f / 255.f) << "the same pixels but for rounding";
}

TEST_F(GlRendererTest, EveryProgramCanBeBuiltAheadAndOnlyOnce) {
    std::string error;
    auto fresh = GlRenderer::Create(error, {.renderScale = 1.f});
    ASSERT_NE(fresh, nullptr) << error;
    // Lit and unlit, each with or without emission map, main texture and fog; lit ones with 0
    // to 2 point lights: 32 surface programs, of which the renderer builds 3 when created.
    EXPECT_EQ(fresh->BuildEveryProgram(), 29);
    EXPECT_EQ(fresh->BuildEveryProgram(), 0) << "what is built stays built";
}

TEST_F(GlRendererTest, ScreenshotFileHasTheWindowSize) {
    BuildRoom();
    auto image = Draw();
    ASSERT_TRUE(image);
    test::ScratchDir dir;
    std::string error;
    ASSERT_TRUE(Screenshot::WritePng(*image, dir / "shot.png", error)) << error;
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load((dir / "shot.png").c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    stbi_image_free(data);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);

    EXPECT_FALSE(Screenshot::WritePng(*image, "/proc/no-such-dir/shot.png", error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
    // A missing folder is not made, and a full disk is an error, not an empty file.
    EXPECT_FALSE(Screenshot::WritePng(*image, dir / "missing" / "shot.png", error));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_FALSE(Screenshot::WritePng(*image, "/dev/full", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

// The material slots the room effects animate reach the pixels: the main texture's scale
// and offset (dance floor, scrolling spotlight), the emission map's scale-offset vector and
// the emission colour (sprite sheets on screens), and a light's intensity (flickering).
TEST_F(GlRendererTest, AnimatedMaterialSlotsAndLightIntensityChangeThePicture) {
    AddCamera({0, 0, -3}, {0, 0, 0});
    auto atlas = std::make_shared<Texture>("Atlas", 2, 1);  // left red, right green
    atlas->SetFilter(TextureFilter::Point);
    atlas->SetPixel(0, 0, {1, 0, 0, 1});
    atlas->SetPixel(1, 0, {0, 1, 0, 1});
    auto m = Colour("Slots", Color::White());
    m->SetShader(MaterialShader::Unlit);
    m->SetDoubleSided(true);
    m->SetMainTexture(atlas);
    auto& quad = Add("Quad", PrimitiveType::Quad, {0, 0, 0}, m);
    quad.transform().SetLocalScale({6, 6, 6});
    auto centre = [&] { return Draw()->GetPixel(270, 480); };

    // The middle of the quad is u = 0.5: half scale shows the left texel, plus half an
    // offset the right one.
    m->SetMainTextureScale({0.5f, 1.f});
    Color c = centre();
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.g, 0.2f);
    m->SetMainTextureOffset({0.5f, 0.f});
    c = centre();
    EXPECT_LT(c.r, 0.2f);
    EXPECT_GT(c.g, 0.8f);

    // Emission on a black surface: the map's scale-offset vector picks the texel and the
    // emission colour tints it.
    m->SetColor(Color::Black());
    EXPECT_LT(centre().g, 0.1f) << "no emission yet";
    m->SetTexture("_EmissionMap", atlas);
    m->SetColor("_EmissionColor", {1, 1, 1, 1});
    m->SetVector("_EmissionMapScaleOffset", {0.5f, 1.f, 0.f, 0.f});
    c = centre();
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.g, 0.2f);
    m->SetVector("_EmissionMapScaleOffset", {0.5f, 1.f, 0.5f, 0.f});
    m->SetColor("_EmissionColor", {0.5f, 0.5f, 0.5f, 1});
    c = centre();
    EXPECT_LT(c.r, 0.1f);
    EXPECT_NEAR(c.g, 0.5f, 0.1f);

    // A lit white surface in front of a point light: brighter as the intensity rises.
    auto lit = Colour("Lit", Color::White());
    lit->SetDoubleSided(true);
    quad.GetComponent<MeshRenderer>()->SetSharedMaterials({lit});
    auto& lamp = scene_.CreateObject("Lamp").AddComponent<Light>();
    lamp.SetType(LightType::Point);
    lamp.SetRange(6.f);
    lamp.transform().SetPosition({0, 0, -1});
    lamp.SetIntensity(0.f);
    const float dark = centre().g;
    lamp.SetIntensity(1.5f);
    EXPECT_GT(centre().g, dark + 0.1f);
    // A second lamp adds its own light (items take two).
    lamp.SetIntensity(0.3f);
    const float one = centre().g;
    auto& second = scene_.CreateObject("Lamp 2").AddComponent<Light>();
    second.SetType(LightType::Point);
    second.SetRange(6.f);
    second.SetIntensity(0.3f);
    second.transform().SetPosition({0.5f, 0, -1});
    EXPECT_GT(centre().g, one + 0.03f);
}

TEST_F(GlRendererTest, TheBackgroundIsDrawnOnlyWhereItShowsAndBackAsSoonAsItDoes) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.SetBackgroundColor(kBackground);
    // A wall that fills the view, then nothing in front of the background.
    auto& wall = Add("Wall", PrimitiveType::Cube, {0, 0, 0}, Colour("Wall", {0.3f, 0.3f, 0.3f}));
    wall.transform().SetLocalScale({100, 100, 1});
    const long long wallTriangles = PrimitiveMesh::Create(PrimitiveType::Cube)->triangleCount();
    auto corners = [&](const Texture& image, const char* when) {
        for (auto [x, y] : {std::pair{0, 0}, {539, 959}, {270, 0}, {0, 480}, {440, 60}})
            EXPECT_NEAR(image.GetPixel(x, y).r, DarkenedBackgroundRed(x, y), 2.5f / 255.f)
                << when << " at " << x << ", " << y;
    };
    std::string error;
    auto r = GlRenderer::Create(error, {.samples = 0, .renderScale = 1.f});
    ASSERT_TRUE(r) << error;
    scene_.System<RenderSystem>().SetBackend(r.get());
    scene_.Frame(1.0 / 60.0);
    EXPECT_GT(r->stats().triangles, wallTriangles) << "the first frame draws the whole ring";
    scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(r->stats().triangles, wallTriangles) << "no band showed the background";
    EXPECT_EQ(r->stats().draws, 2) << "the wall, and the probe of the left-out bands";

    // Gone while the camera stands still: the probe sees the background this frame, every
    // band is drawn the next.
    wall.SetActive(false);
    scene_.Frame(1.0 / 60.0);
    scene_.Frame(1.0 / 60.0);
    corners(*r->ReadPixels(), "a frame after the wall went");

    // A camera cut shows the background at once, with every band drawn in its first frame.
    wall.SetActive(true);
    scene_.Frame(1.0 / 60.0);
    scene_.Frame(1.0 / 60.0);
    ASSERT_EQ(r->stats().triangles, wallTriangles);
    wall.SetActive(false);
    cam.transform().SetPosition({0, 0, -30});
    scene_.Frame(1.0 / 60.0);
    corners(*r->ReadPixels(), "the frame of the cut");
    scene_.System<RenderSystem>().SetBackend(renderer_.get());
}

TEST_F(GlRendererTest, BandsThatStopShowingTheBackgroundAreLeftOutWithinAFewFrames) {
    Camera& cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam.SetBackgroundColor(kBackground);
    // A wall (its front face at z = 0) whose top edge lies 2 % of the picture's height below its
    // top: only the top band (the top sixteenth) still shows the background.
    const float halfHeight = 10.f * std::tan(glm::radians(cam.fieldOfView() / 2.f));
    auto& wall = Add("Wall", PrimitiveType::Cube, {0, -50.f + 0.96f * halfHeight, 0.5f},
                     Colour("Wall", {0.3f, 0.3f, 0.3f}));
    wall.transform().SetLocalScale({100, 100, 1});
    wall.SetActive(false);
    const long long wallTriangles = PrimitiveMesh::Create(PrimitiveType::Cube)->triangleCount();
    const BackgroundRing ring = BackgroundRing::Build(540, 960, {0.55f / (540.f / 960.f), 0.55f});
    std::string error;
    auto r = GlRenderer::Create(error, {.samples = 0, .renderScale = 1.f});
    ASSERT_TRUE(r) << error;
    scene_.System<RenderSystem>().SetBackend(r.get());
    for (int k = 0; k < 3; ++k)
        scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(r->stats().triangles, ring.trianglesEnd / 3) << "the whole ring shows";
    EXPECT_LE(r->stats().draws, 2) << "one band alone and the others together";
    wall.SetActive(true);
    for (int k = 0; k < 20; ++k)
        scene_.Frame(1.0 / 60.0);
    EXPECT_EQ(r->stats().triangles, wallTriangles + ring.triangles[0].count / 3);
    for (auto [x, y] : {std::pair{0, 0}, {270, 2}, {539, 5}})
        EXPECT_NEAR(r->ReadPixels()->GetPixel(x, y).r, DarkenedBackgroundRed(x, y), 2.5f / 255.f)
            << x << ", " << y;
    scene_.System<RenderSystem>().SetBackend(renderer_.get());
}

TEST_F(GlRendererTest, AnUnchangedUiIsNotSentAgain) {
    std::string label = "300";
    scene_.System<RenderSystem>().SetUiBuilder(
        [&](Scene&, UiDrawList& ui) { AddTitleBar(ui, label); });
    auto sent = [&] {
        scene_.Frame(1.0 / 60.0);
        return renderer_->stats().bufferBytes;
    };
    EXPECT_GT(sent(), 0) << "the first frame sends the UI";
    EXPECT_EQ(sent(), 0) << "the same UI again";
    label = "301";
    EXPECT_GT(sent(), 0) << "a changed text";
    EXPECT_EQ(sent(), 0);
    const auto image = renderer_->ReadPixels();
    EXPECT_GT(Count(*image, Color::White(), 0.1f), 50) << "the text kept is still drawn";
}

TEST_F(GlRendererTest, StatsCountWhatEachFrameSentAndDrew) {
    BuildRoom();  // five items, one outlined; no UI
    // A wall behind the room fills the rest of the view: no background shows.
    auto& wall = Add("Wall", PrimitiveType::Cube, {0, 0, 12}, Colour("Wall", {0.5f, 0.5f, 0.5f}));
    wall.transform().SetLocalScale({200, 200, 1});
    std::string error;
    auto counting = GlRenderer::Create(error, {.samples = 0, .countFragments = true});
    ASSERT_TRUE(counting) << error;
    scene_.System<RenderSystem>().SetBackend(counting.get());
    long long triangles = 0;
    for (PrimitiveType t :
         {PrimitiveType::Plane, PrimitiveType::Sphere, PrimitiveType::Cylinder,
          PrimitiveType::Capsule, PrimitiveType::Cube, PrimitiveType::Cube, PrimitiveType::Cube})
        triangles += PrimitiveMesh::Create(t)->triangleCount();  // the box twice: its outline
    scene_.Frame(1.0 / 60.0);
    const RenderStats first = counting->stats();
    scene_.Frame(1.0 / 60.0);
    const RenderStats second = counting->stats();
    scene_.System<RenderSystem>().SetBackend(renderer_.get());

    EXPECT_GT(first.bufferBytes, 0) << "the meshes go up on the first frame";
    EXPECT_EQ(second.bufferBytes, 0) << "nothing changed, nothing is sent again";
    // Six items, the outlined one once more for its outline, and the probe of the background's
    // bands (points; none showed it in the first frame); the picture is scaled up by a blit, no
    // draw.
    EXPECT_EQ(second.sceneDraws, 8);
    EXPECT_EQ(second.draws, 8);
    EXPECT_EQ(second.triangles, triangles);
    EXPECT_EQ(second.sceneWidth, counting->settings().renderScale == 1.f ? 540 : 405);
    if (second.fragments >= 0) {  // where the driver counts them
        EXPECT_GT(second.sceneFragments, 0);
        EXPECT_EQ(second.fragments, second.sceneFragments) << "no UI, nothing else draws";
        EXPECT_GT(second.SceneOverdraw(), 0.2);
        EXPECT_LT(second.FragmentsPerPixel(), 4.0);
        EXPECT_GT(second.scenePassed, 0);
        EXPECT_LE(second.scenePassed, second.sceneFragments) << "some fail the depth test";
    }
}

}  // namespace
}  // namespace hh
