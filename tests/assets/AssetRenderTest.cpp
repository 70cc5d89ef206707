// Draws the shipped props and figures through the real OpenGL backend, offscreen, and checks
// the pictures for content: every prop row covers the floor, an outlined prop shows its
// border, the figures stand in the picture. Set HH_ASSET_SHOTS to a folder to keep the
// pictures (props.png, figures.png) for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "hideandseek/HideObject.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

class AssetRenderTest : public testing::Test {
protected:
    // The suite's window and GL context last one run of it, each test's renderer the test
    // (see GlRendererTest), so the suite can run again in the same process.
    static void SetUpTestSuite() {
        std::string error;
        window_ = Window::Create({.visible = false, .videoDriver = "offscreen"}, error);
        ASSERT_NE(window_, nullptr) << error;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window_);
        std::string error;
        renderer_ = GlRenderer::Create(error, {.samples = -1, .renderScale = 1.f});
        ASSERT_NE(renderer_, nullptr) << error;
        UseShippedAssets();
        Screen::SetSize(kWidth, kHeight);
        scene_.System<RenderSystem>().SetBackend(renderer_.get());
    }

    void Load(const std::string& fixture) {
        const auto file = std::filesystem::path(HH_ASSET_FIXTURES) / fixture;
        LoadResult r = SceneLoader(scene_).LoadScene(file);
        ASSERT_TRUE(r.ok) << r.error;
    }

    std::shared_ptr<Texture> Draw(int frames, const std::string& keepAs) {
        for (int i = 0; i < frames; ++i)
            scene_.Frame(1.0 / 60.0);
        auto image = renderer_->ReadPixels();
        const char* folder = std::getenv("HH_ASSET_SHOTS");
        if (image && folder != nullptr && *folder != '\0') {
            std::string error;
            EXPECT_TRUE(Screenshot::WritePng(*image, std::filesystem::path(folder) / keepAs, error))
                << error;
        }
        return image;
    }

    static bool Near(Color a, Color b, float tolerance) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }

    // Pixels in the rectangle (top-left origin) that are not the floor or the sky.
    static int Covered(const Texture& image, int x0, int y0, int x1, int y1, Color floor,
                       Color sky) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = image.GetPixel(x, y);
                n += !Near(c, floor, 0.12f) && !Near(c, sky, 0.06f) ? 1 : 0;
            }
        }
        return n;
    }

    static int CountNear(const Texture& image, Color target, float tolerance) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += Near(image.GetPixel(x, y), target, tolerance) ? 1 : 0;
        return n;
    }

    static inline std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;  // outlives the scene that draws with it
    Scene scene_;
};

TEST_F(AssetRenderTest, PropsStandOutAndShowTheirOutline) {
    Load("props_showcase.json");
    auto plain = Draw(2, "props.png");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->width(), kWidth);

    // The floor colour straight below the camera, and the sky at the top corner.
    const Color floor = plain->GetPixel(kWidth / 2, kHeight - 4);
    const Color sky = plain->GetPixel(2, 2);
    // Each of the five bands of props covers a fair part of its band of the picture.
    const int band = kHeight / 6;
    for (int b = 0; b < 5; ++b) {
        const int y0 = b * band + band / 2;
        EXPECT_GT(Covered(*plain, 0, y0, kWidth, y0 + band, floor, sky), kWidth * band / 30)
            << "band " << b;
    }

    const Color yellow{1.f, 0.824f, 0.122f};
    const int before = CountNear(*plain, yellow, 0.06f);
    for (HideObject* prop : scene_.FindObjectsOfType<HideObject>())
        prop->ChangeSeekOutLine(OutlineColor::Yellow);
    auto outlined = Draw(1, "props_outlined.png");
    EXPECT_GT(CountNear(*outlined, yellow, 0.06f), before + 25 * 100)
        << "every prop gets a yellow border";
}

TEST_F(AssetRenderTest, FiguresAndPiecesAreDrawn) {
    Load("figures_showcase.json");
    auto image = Draw(20, "figures.png");
    ASSERT_TRUE(image);
    const Color floor = image->GetPixel(kWidth / 2, kHeight - 4);
    const Color sky = image->GetPixel(2, 2);
    // Characters in front, ghosts behind: both halves of the picture are busy.
    EXPECT_GT(Covered(*image, 0, kHeight / 2, kWidth, kHeight, floor, sky), kWidth * kHeight / 25);
    EXPECT_GT(Covered(*image, 0, 0, kWidth, kHeight / 2, floor, sky), kWidth * kHeight / 25);
}

// Each room seen from its open side: walls, furniture and its props fill the picture.
TEST_F(AssetRenderTest, RoomsAreFurnished) {
    Load("rooms_showcase.json");
    GameObject* camera = scene_.FindByPath("Main Camera");
    ASSERT_NE(camera, nullptr);
    const char* rooms[] = {"Bedroom", "Kindergarten", "Office", "Stage"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rooms[i]);
        EXPECT_GE(scene_.FindByPath(std::string(rooms[i]) + "/Props")->transform().childCount(),
                  12);
        camera->transform().SetPosition({i * 20.f, 7.5f, -9.f});
        auto image = Draw(1, std::string("room_") + rooms[i] + ".png");
        ASSERT_TRUE(image);
        const Color sky = image->GetPixel(2, 2);
        int busy = 0;
        for (int y = kHeight / 4; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                busy += Near(image->GetPixel(x, y), sky, 0.05f) ? 0 : 1;
        EXPECT_GT(busy, (kWidth / 2) * (kHeight * 3 / 8) * 6 / 10) << "the room fills the view";
    }
}

}  // namespace
}  // namespace hh
