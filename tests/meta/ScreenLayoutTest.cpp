// Lays out the shipped result cards, the race HUD and the settings panel on phone-shaped
// screens and reads them as a player would: the letters of every text are on the screen and
// inside their own rectangle, no button, button icon or advertisement frame lies over letters
// that are not its own, and no two of them overlap. The UI layout answers this without pixels: the
// letters' boxes come from the same text layout the renderer draws with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderResources.h"
#include "platform/render/TextLayout.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

constexpr float kSlack = 2.f;  // pixels of rounding allowed at every edge

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + kSlack < b.xMax() && b.x + kSlack < a.xMax() && a.y + kSlack < b.yMax() &&
           b.y + kSlack < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.y >= outer.y - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &root)
            return true;
    }
    return false;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// One screen to check: the objects shown for it (each with its parents) and texts filled
// with the longest figures the game writes into them.
struct Screenful {
    std::string name;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::pair<std::string, std::string>> texts;
};

const std::vector<Screenful>& Screens() {
    static const std::vector<Screenful> screens = [] {
        const std::string card = "Canvas/SettlementUI/";
        auto result = [&](const std::string& panel,
                          std::vector<std::pair<std::string, std::string>> texts) {
            Screenful s{panel, {card + panel}, {}, {}};
            for (const char* other : {"HideWinPanel", "HideLosePanel", "SeekWinPanel",
                                      "SeekLosePanel", "RaceWinPanel", "RaceLosePanel"}) {
                if (panel != other)
                    s.hidden.push_back(card + other);
            }
            for (auto& [path, value] : texts)
                s.texts.emplace_back(card + panel + "/Card/" + path, value);
            return s;
        };
        const std::string hud = "RaceHud/RaceGamePanel/";
        auto race = [&](const std::string& name, std::vector<std::string> parts) {
            Screenful s{name, {}, {}, {}};
            for (const char* part : {"FindingTip", "CountDownText", "GoTip", "HideTip",
                                     "GameSlider", "TipPanel", "WaitReplayPanel"})
                s.hidden.push_back(hud + part);
            for (auto& part : parts) {
                s.shown.push_back(hud + part);
                std::erase(s.hidden, hud + part);
            }
            return s;
        };
        return std::vector<Screenful>{
            result("HideWinPanel", {{"Multiple/CoinLab", "+1500"}}),
            result("HideLosePanel", {}),
            result("SeekWinPanel", {{"CoinNum", "+300"}}),
            result("SeekLosePanel", {}),
            result("RaceWinPanel",
                   {{"BaseReward", "200"}, {"AliveReward", "400"}, {"Multiple/CoinLab", "+3000"}}),
            result("RaceLosePanel",
                   {{"BaseReward", "200"}, {"AliveReward", "400"}, {"CoinNum", "600"}}),
            race("RaceGathering", {"FindingTip"}),
            race("RaceRunning", {"GameSlider", "CountDownText"}),
            race("RaceGo", {"GameSlider", "GoTip"}),
            race("RaceWarning", {"GameSlider", "HideTip"}),
            // The tip and the revive offer are full-screen layers over the rest of the HUD.
            race("RaceTutorialTip", {"TipPanel"}),
            race("RaceRevive", {"WaitReplayPanel", "WaitReplayPanel/Card/ReplayCloseBtn"}),
            Screenful{"Settings", {"Canvas/SettingUI"}, {}, {}},
        };
    }();
    return screens;
}

struct Case {
    int width, height;
    size_t screen;
};

class ScreenLayoutTest : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        scene_ = new Scene();
        LoadResult r = LoadShippedScene(*scene_);
        ASSERT_TRUE(r.ok) << r.error;
    }
    // The scene lives until the process ends, as the shipped game's does.

    void SetUp() override { ASSERT_NE(scene_, nullptr); }

    GameObject& At(const std::string& path) {
        GameObject* o = scene_->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Shows the screen's objects with their parents, hides the others it names.
    GameObject& Show(const Screenful& s) {
        for (const std::string& path : s.hidden)
            At(path).SetActive(false);
        // Outermost first: a panel that clears its children when enabled does so before the
        // child asked for is shown.
        for (const std::string& path : s.shown) {
            std::vector<GameObject*> chain;
            for (Transform* t = &At(path).transform(); t != nullptr; t = t->parent())
                chain.push_back(&t->gameObject());
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                (*it)->SetActive(true);
        }
        for (const auto& [path, value] : s.texts)
            At(path).RequireComponent<Text>().SetText(value);
        // The lowest object that holds everything shown.
        GameObject* root = &At(s.shown.front());
        for (const std::string& path : s.shown) {
            while (!IsUnder(At(path), *root))
                root = &root->transform().parent()->gameObject();
        }
        return *root;
    }

    // Screen boxes of the letters of a text (empty when it draws none).
    std::vector<Rect> Letters(Text& text) {
        UiDrawList list;
        text.AddDrawItems(list, kUiNoClip);
        std::vector<Rect> out;
        if (list.items.empty())
            return out;
        const UiText& ui = std::get<UiText>(list.items.front());
        auto font = Resources::Load<Font>(
            ui.font.empty() ? std::string(RenderResources::kDefaultFont) : ui.font);
        std::vector<TextLayout::GlyphQuad> quads;
        TextLayout::Build(ui, *font, atlas_, quads);
        // Quads carry the distance field's margin around each letter.
        const float pad = GlyphAtlas::kPadding * ui.fontSize / GlyphAtlas::kBaseSize;
        for (const auto& q : quads) {
            out.push_back({q.min.x + pad, q.min.y + pad, q.max.x - q.min.x - 2 * pad,
                           q.max.y - q.min.y - 2 * pad});
        }
        return out;
    }

    static Scene* scene_;
    GlyphAtlas atlas_{512, 512};
    LogCapture log_;
};

Scene* ScreenLayoutTest::scene_ = nullptr;

TEST_P(ScreenLayoutTest, EveryTextIsOnScreenInItsRectAndUncovered) {
    const Case c = GetParam();
    const Screenful& s = Screens()[c.screen];
    Screen::SetSize(c.width, c.height);
    GameObject& root = Show(s);
    for (Canvas* canvas : scene_->FindObjectsOfType<Canvas>())
        canvas->Layout();

    const Rect screen{0.f, 0.f, float(c.width), float(c.height)};
    std::vector<std::pair<GameObject*, Rect>> covers;  // buttons and advertisement frames
    for (Button* b : root.GetComponentsInChildren<Button>()) {
        if (b->isActiveAndEnabled())
            covers.emplace_back(&b->gameObject(),
                                b->gameObject().RequireComponent<RectTransform>().ScreenRect());
    }
    // The native advertisement's frame, and the icons on buttons, are pictures no letter may
    // share its place with.
    for (RectTransform* r : root.GetComponentsInChildren<RectTransform>()) {
        const std::string& name = r->gameObject().name();
        if (name == "NativeFrame" || name == "Icon")
            covers.emplace_back(&r->gameObject(), r->ScreenRect());
    }

    int texts = 0;
    for (Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->isActiveAndEnabled())
            continue;
        const Rect own = text->gameObject().RequireComponent<RectTransform>().ScreenRect();
        for (const Rect& letter : Letters(*text)) {
            ++texts;
            SCOPED_TRACE(PathOf(text->gameObject()) + " \"" + text->text() + "\"");
            EXPECT_TRUE(Inside(letter, screen)) << "a letter leaves the screen";
            EXPECT_TRUE(Inside(letter, own)) << "a letter leaves its text's rectangle";
            for (const auto& [cover, box] : covers) {
                if (!IsUnder(text->gameObject(), *cover)) {
                    EXPECT_FALSE(Overlap(letter, box)) << "covered by " << PathOf(*cover);
                }
            }
        }
    }
    EXPECT_GT(texts, 0) << "nothing to read on " << s.name;

    for (size_t i = 0; i < covers.size(); ++i) {
        for (size_t j = i + 1; j < covers.size(); ++j) {
            const bool nested = IsUnder(*covers[i].first, *covers[j].first) ||
                                IsUnder(*covers[j].first, *covers[i].first);
            if (!nested) {
                EXPECT_FALSE(Overlap(covers[i].second, covers[j].second))
                    << PathOf(*covers[i].first) << " overlaps " << PathOf(*covers[j].first);
            }
        }
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    // The desktop window and a tall phone.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 2400}}) {
        for (size_t k = 0; k < Screens().size(); ++k)
            cases.push_back({w, h, k});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenLayoutTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return Screens()[info.param.screen].name + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hh
