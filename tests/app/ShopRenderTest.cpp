// The shop screens of the shipped scene at a phone-shaped 540 x 960 window and a tall
// 720 x 1600 one: every text fits its rectangle on one line and stays inside its row, and
// both pages drawn offscreen fill the window with many colours. Set HH_SHOP_SHOTS to a folder
// to keep the pictures (shop_skins_540x960.png, ...) for a look.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "GameSceneFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderResources.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawListBuilder.h"

namespace hh::test {
namespace {

struct WindowSize {
    int width, height;
};
// Shapes of 9:16 and 9:20; the taller one is also wider in pixels, so the canvas scale is
// exercised too.
constexpr WindowSize kSizes[] = {{540, 960}, {720, 1600}};

// A page is reached through its home screen button; the name goes into failure traces and picture
// file names.
struct ShopPage {
    const char* name;
    const char* button;
};
constexpr ShopPage kPages[] = {{"skins", "Canvas/MainUI/SkinBtn/Btn"},
                               {"maps", "Canvas/MainUI/ShopBtn"}};

class ShopRenderTest : public GameSceneFixture {
protected:
    void TearDown() override {
        GameSceneFixture::TearDown();
        // The screen size outlives the scene, so it is put back for the tests that run after this
        // one.
        Screen::SetSize(540, 960);
    }

    // The longest texts a row can show: three-digit counters, a half-watched row.
    void StartAt(WindowSize size) {
        // Size and saved values are set before Start because the scene reads them while it comes
        // up. StartAt may run several times in a test, provided the previous scene has been reset.
        Screen::SetSize(size.width, size.height);
        for (int k = 0; k < 4; ++k) {
            PlayerPrefs::SetInt("ScenePlayTime" + std::to_string(k), 999);
            PlayerPrefs::SetInt("SceneWinTime" + std::to_string(k), 888);
        }
        PlayerPrefs::SetInt("SkinShopItem2", 2);
        PlayerPrefs::SetInt("Gold", 12345);
        Start();
    }
};

// The row object (a child of a "Rows" list) that holds o, or null.
GameObject* RowOf(GameObject& o) {
    // Climbs until the parent is called "Rows": for .../Rows/Skin3/LockPanel/MoneyLab it returns
    // Skin3. An object without a parent ends the climb, so texts outside the lists give null.
    for (GameObject* p = &o; p->ParentObject() != nullptr; p = p->ParentObject())
        if (p->ParentObject()->name() == "Rows")
            return p;
    return nullptr;
}

TEST_F(ShopRenderTest, EveryTextFitsOnOneLineInsideItsRow) {
    for (WindowSize size : kSizes) {
        for (const ShopPage& page : kPages) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                         page.name);
            StartAt(size);
            Tap(page.button);
            // Half a second, for the page to come to rest before its rectangles are read.
            Run(30);
            auto font = Resources::Load<Font>(std::string(RenderResources::kDefaultFont));
            ASSERT_TRUE(font);
            auto* canvas = Find("Canvas").GetComponent<Canvas>();
            Rect screen{0.f, 0.f, static_cast<float>(size.width), static_cast<float>(size.height)};
            int checked = 0;
            for (Text* text : Find("Canvas/ShopUI").GetComponentsInChildren<Text>()) {
                GameObject& o = text->gameObject();
                Rect r = o.GetComponent<RectTransform>()->ScreenRect();
                // Only what is on screen now: the other page is scrolled away.
                if (r.xMax() <= 0.f || r.x >= screen.width || text->text().empty())
                    continue;
                // Font sizes are in canvas units and ScreenRect is in pixels, so the size is
                // scaled before the two are compared.
                float px = text->fontSize() * canvas->scaleFactor();
                // MeasureRun takes a range of code points, so the UTF-8 bytes are decoded first.
                auto cps = TextLayout::DecodeUtf8(text->text());
                float width = TextLayout::MeasureRun(cps, 0, cps.size(), *font, px);
                // Here and below half a pixel is allowed for rounding in the layout.
                EXPECT_LE(width, r.width + 0.5f) << o.name() << " \"" << text->text() << "\"";
                EXPECT_GE(r.height, px * 0.9f) << o.name();
                EXPECT_GE(r.x, -0.5f) << o.name();
                EXPECT_LE(r.xMax(), screen.width + 0.5f) << o.name();
                // Texts outside a list, such as the tabs', have only the screen's edges to keep
                // to.
                if (GameObject* row = RowOf(o)) {
                    Rect box = row->GetComponent<RectTransform>()->ScreenRect();
                    EXPECT_TRUE(r.x >= box.x - 0.5f && r.xMax() <= box.xMax() + 0.5f &&
                                r.y >= box.y - 0.5f && r.yMax() <= box.yMax() + 0.5f)
                        << o.name() << " of " << row->name();
                }
                ++checked;
            }
            // Without a minimum, a page whose texts were all skipped would pass unchecked.
            EXPECT_GE(checked, 8);
            // The old scene goes before the next round loads its own at another size or page.
            scene.reset();
        }
    }
}

TEST_F(ShopRenderTest, BothPagesDrawnOffscreenFillTheWindow) {
    std::string error;
    auto window = Window::Create({.visible = false, .videoDriver = "offscreen"}, error);
    ASSERT_TRUE(window) << error;
    // Created after the window, whose GL context it draws with, and so destroyed before it.
    auto renderer = GlRenderer::Create(error);
    ASSERT_TRUE(renderer) << error;
    const char* keep = std::getenv("HH_SHOP_SHOTS");
    for (WindowSize size : kSizes) {
        for (const ShopPage& page : kPages) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                         page.name);
            StartAt(size);
            Tap(page.button);
            Run(30);
            RenderSystem& render = scene->System<RenderSystem>();
            render.SetUiBuilder(&UiDrawListBuilder::Build);
            // The renderer is attached for one frame only, once the page is at rest, and detached
            // before the pixels are read. The scene therefore keeps no pointer to it when it is
            // reset.
            render.SetBackend(renderer.get());
            Run(1);
            render.SetBackend(nullptr);
            std::shared_ptr<Texture> image = renderer->ReadPixels();
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width(), size.width);
            EXPECT_EQ(image->height(), size.height);
            std::set<uint32_t> colours;
            const auto& px = image->pixels();
            // Four bytes make a pixel and every seventh pixel is sampled: about 74,000 of the
            // 518,400 at 540 x 960. The i + 3 bound keeps the last sample inside the buffer.
            for (size_t i = 0; i + 3 < px.size(); i += 4 * 7)
                colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
            // A blank picture or one of flat panels stays far below this number.
            EXPECT_GT(colours.size(), 500u);
            // An unset and an empty variable both mean that no picture is kept.
            if (keep != nullptr && *keep != '\0') {
                std::string file = std::string("shop_") + page.name + "_" +
                                   std::to_string(size.width) + "x" + std::to_string(size.height) +
                                   ".png";
                EXPECT_TRUE(Screenshot::WritePng(*image, std::filesystem::path(keep) / file, error))
                    << error;
            }
            scene.reset();
        }
    }
}

}  // namespace
}  // namespace hh::test
