// Lays out every screen of the shipped game (home, shop, the hide phase and its tutorial, the
// hunter's countdown and aim, the result cards, the race HUD states, settings, the fade, the
// advertisement overlay, the publisher's toast) on every phone shape we support, with and
// without a phone's safe insets, and reads them as a player would: the letters of every text
// are inside the safe area and their own rectangle; every button and picture a player reads or
// taps is inside the safe area (full-screen backgrounds may run under the insets); no button,
// button icon or advertisement frame lies over letters that are not its own; and no two of them
// overlap. The UI layout answers this without pixels: the letters' boxes come from the same
// text layout the renderer draws with.
//
// A new screen or a new element of one: add it to Screens() below (the objects it shows, the
// parts of them it hides, and the longest texts the game writes into them).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/GuideManager.h"
#include "core/GuideStage.h"
#include "core/PopIn.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/RaceGhostMarker.h"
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

// One screen to check: the objects shown for it (each with its parents; every other panel of
// every canvas is hidden), parts of those it hides, and texts filled with the longest figures
// the game writes into them.
struct Screenful {
    std::string name;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::pair<std::string, std::string>> texts;
    // The race ghost's marker, showing only its words, goes here (shares of the screen's width
    // and height from the bottom left) as the ghost's place on screen puts it; none below 0.
    glm::vec2 ghostAt{-1.f, -1.f};
    // No letter of one text lies on a letter of another (the race HUD's words over play).
    bool textsApart = false;
};

// The canvases of the game; their children are the panels a screen shows or hides.
const char* const kCanvases[] = {"Canvas", "RaceHud", "ToastCanvas"};

const std::vector<Screenful>& Screens() {
    static const std::vector<Screenful> screens = [] {
        const std::string head = "Canvas/Head/";
        // The head bar, with the groups of it that the screen shows.
        auto headBar = [&](std::vector<std::string> groups, Screenful s) {
            for (const char* group : {"GoldPanel", "SettingPanel", "TimePanel", "HomePanel"}) {
                const bool on = std::find(groups.begin(), groups.end(), group) != groups.end();
                (on ? s.shown : s.hidden).push_back(head + group);
            }
            if (std::find(groups.begin(), groups.end(), "GoldPanel") != groups.end())
                s.texts.emplace_back(head + "GoldPanel/GoldText", "9999999");
            if (std::find(groups.begin(), groups.end(), "TimePanel") != groups.end())
                s.texts.emplace_back(head + "TimePanel/TimeText", "49");
            return s;
        };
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
            s.textsApart = true;
            for (const char* part :
                 {"FindingTip", "CountDownText", "GoTip", "HideTip", "GameSlider", "TipPanel",
                  "WaitReplayPanel", "GhostMarker/Marker"})
                s.hidden.push_back(hud + part);
            for (auto& part : parts) {
                s.shown.push_back(hud + part);
                std::erase(s.hidden, hud + part);
            }
            return s;
        };
        auto ghost = [&](Screenful s, glm::vec2 at, const char* words) {
            std::erase(s.hidden, hud + "GhostMarker/Marker");
            s.shown.push_back(hud + "GhostMarker/Marker");
            s.hidden.push_back(hud + "GhostMarker/Marker/Icon");
            s.texts.emplace_back(hud + "GhostMarker/Marker/Label", words);
            s.ghostAt = at;
            return s;
        };
        const std::string guide = "Canvas/Guide/";
        auto tutorial = [&](const std::string& name, const std::string& part,
                            std::vector<std::string> also) {
            Screenful s{name, {guide + part}, {"Canvas/Joystick/Background"}, {}};
            for (const char* other : {"Start", "Tip", "Finish"}) {
                if (part != other)
                    s.hidden.push_back(guide + other);
            }
            s.shown.insert(s.shown.end(), also.begin(), also.end());
            return s;
        };
        const std::string seek = "Canvas/SeekUI/";
        // The stick shows under the finger, wherever it lands: no part of a layout.
        const std::string stick = "Canvas/Joystick/Background";
        Screenful tip = tutorial("TutorialTip", "Tip", {});
        tip.texts.emplace_back(guide + "Tip/Card/TipLab",
                               GuideManager::TipText(GuideStage::SafeOutline));
        return std::vector<Screenful>{
            headBar({"GoldPanel", "SettingPanel"}, Screenful{"Home", {"Canvas/MainUI"}, {}, {}}),
            headBar({"GoldPanel", "HomePanel"}, Screenful{"Shop", {"Canvas/ShopUI"}, {}, {}}),
            headBar({"GoldPanel", "HomePanel"},
                    Screenful{"ShopShortOfGold",
                              {"Canvas/ShopUI", "Canvas/GameToast"},
                              {},
                              {{"Canvas/GameToast/Text", "Not enough gold"}}}),
            headBar({}, Screenful{"BeTheHunterOffer", {"Canvas/BeTheHunterUI"}, {}, {}}),
            headBar({"TimePanel"},
                    Screenful{"HidePhase", {"Canvas/HideUI", "Canvas/Joystick"}, {stick}, {}}),
            tutorial("TutorialDrag", "Start", {"Canvas/Joystick"}),
            tip,
            headBar({"TimePanel"}, tutorial("TutorialHide", "Finish", {"Canvas/HideUI"})),
            Screenful{"HunterCountDown", {"Canvas/HunterCountDownUI"}, {}, {}},
            Screenful{"Seek",
                      {"Canvas/SeekUI", "Canvas/Joystick"},
                      {seek + "FindImg", seek + "NoFindImg", stick},
                      {}},
            Screenful{"SeekFound", {"Canvas/SeekUI", seek + "FindImg"}, {seek + "NoFindImg"}, {}},
            result("HideWinPanel", {{"Multiple/CoinLab", "+1500"}}),
            result("HideLosePanel", {}),
            result("SeekWinPanel", {{"CoinNum", "+300"}}),
            result("SeekLosePanel", {}),
            result("RaceWinPanel",
                   {{"BaseReward", "200"}, {"AliveReward", "400"}, {"Multiple/CoinLab", "+3000"}}),
            result("RaceLosePanel",
                   {{"BaseReward", "200"}, {"AliveReward", "400"}, {"CoinNum", "600"}}),
            race("RaceGathering", {"FindingTip"}),
            race("RaceStartCountDown", {"CountDownText"}),
            race("RaceGo", {"GameSlider", "GoTip", "GameSlider/RunHint"}),
            // The ghost's words under it, where the running view shows it, and in the middle
            // of the screen, the worst place for them: the big words stay clear either way.
            ghost(race("RaceCalm", {"GameSlider"}), {0.5f, 0.64f}, "GHOST"),
            ghost(race("RaceWarning", {"GameSlider", "CountDownText"}), {0.5f, 0.64f}, "TURNING!"),
            ghost(race("RaceWarningMiddle", {"GameSlider", "CountDownText"}), {0.5f, 0.5f},
                  "TURNING!"),
            ghost(race("RaceHideSign", {"GameSlider", "HideTip"}), {0.5f, 0.64f}, "TURNING!"),
            ghost(race("RaceHideSignMiddle", {"GameSlider", "HideTip"}), {0.5f, 0.5f}, "TURNING!"),
            ghost(race("RaceLooking", {"GameSlider"}), {0.62f, 0.6f}, "LOOKING!"),
            ghost(race("RaceEating", {"GameSlider"}), {0.5f, 0.64f}, "CAUGHT!"),
            // The tip and the revive offer are full-screen layers over the rest of the HUD.
            race("RaceTutorialTip", {"TipPanel"}),
            race("RaceRevive", {"WaitReplayPanel", "WaitReplayPanel/Card/ReplayCloseBtn"}),
            Screenful{"Settings", {"Canvas/SettingUI"}, {}, {}},
            Screenful{"Transition",
                      {"Canvas/Transition"},
                      {},
                      {{"Canvas/Transition/Banner", "Level 9999\nHide and seek"}}},
            Screenful{"Advertisement", {"Canvas/AdOverlay"}, {}, {}},
            Screenful{"Toast",
                      {"ToastCanvas/Toast"},
                      {},
                      {{"ToastCanvas/Toast/Text", "No advertisement is available now"}}},
        };
    }();
    return screens;
}

// A phone shape, and the insets its system bars and camera cutout take (none, or a phone's).
struct Case {
    int width, height;
    ScreenInsets insets;
    size_t screen;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << Screens()[c.screen].name << " on " << c.width << " x " << c.height << ", insets "
        << c.insets.top << "," << c.insets.bottom << "," << c.insets.left << "," << c.insets.right;
}

// A phone's status bar with a camera hole and its gesture bar, scaled with the width
// (1080 x 2400: 144 px at the top, 72 at the bottom); a tablet keeps thin bars. Portrait
// screens have no side insets.
ScreenInsets PhoneInsets(int width, int height) {
    if (width * 4 >= height * 3 - 4)
        return {48, 48, 0, 0};
    return {width * 2 / 15, width / 15, 0, 0};
}

class ScreenLayoutTest : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        scene_ = std::make_unique<Scene>();
        LoadResult r = LoadShippedScene(*scene_);
        ASSERT_TRUE(r.ok) << r.error;
        // Cards and tips are judged where they come to rest, not on their way in.
        for (PopIn* pop : scene_->FindObjectsOfType<PopIn>(true))
            pop->SetEnabled(false);
    }
    // One scene for every case (loading it takes long); gone before the next suite, whose
    // singletons must not find its managers.
    static void TearDownTestSuite() { scene_.reset(); }

    void SetUp() override { ASSERT_NE(scene_, nullptr); }
    void TearDown() override {
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets({});
    }

    GameObject& At(const std::string& path) {
        GameObject* o = scene_->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Shows the screen's objects with their parents, hides every other panel of the canvases
    // and the parts the screen names.
    void Show(const Screenful& s) {
        for (const char* canvas : kCanvases) {
            GameObject& root = At(canvas);
            root.SetActive(true);
            for (Transform* panel : root.transform().children()) {
                const bool used = std::any_of(s.shown.begin(), s.shown.end(), [&](auto& path) {
                    return IsUnder(At(path), panel->gameObject());
                });
                if (!used)
                    panel->gameObject().SetActive(false);
            }
        }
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
    }

    // Every component of a type that is on screen, on any canvas.
    template <class T>
    std::vector<T*> OnScreen() {
        std::vector<T*> out;
        for (const char* canvas : kCanvases) {
            for (T* c : At(canvas).GetComponentsInChildren<T>()) {
                if (c->isActiveAndEnabled())
                    out.push_back(c);
            }
        }
        return out;
    }

    // The part of a rectangle that its masks (scroll views) let through; empty when none.
    static std::optional<Rect> Visible(const GameObject& object, Rect r) {
        for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
            if (t->gameObject().GetComponent<RectMask>() == nullptr)
                continue;
            const Rect mask = t->gameObject().RequireComponent<RectTransform>().ScreenRect();
            const float x0 = std::max(r.x, mask.x), y0 = std::max(r.y, mask.y);
            const float x1 = std::min(r.xMax(), mask.xMax()), y1 = std::min(r.yMax(), mask.yMax());
            if (x1 - x0 <= kSlack || y1 - y0 <= kSlack)
                return std::nullopt;
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        return r;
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

    static std::unique_ptr<Scene> scene_;
    GlyphAtlas atlas_{512, 512};
    LogCapture log_;
};

std::unique_ptr<Scene> ScreenLayoutTest::scene_;

TEST_P(ScreenLayoutTest, EverythingIsInsideTheSafeAreaAndNothingCoversText) {
    const Case c = GetParam();
    const Screenful& s = Screens()[c.screen];
    Screen::SetSize(c.width, c.height);
    Screen::SetSafeInsets(c.insets);
    Show(s);
    for (Canvas* canvas : scene_->FindObjectsOfType<Canvas>())
        canvas->Layout();
    if (s.ghostAt.x >= 0.f) {
        auto* marker = scene_->FindObjectOfType<RaceGhostMarker>();
        ASSERT_NE(marker, nullptr);
        marker->Place(s.ghostAt * glm::vec2(float(c.width), float(c.height)));
        for (Canvas* canvas : scene_->FindObjectsOfType<Canvas>())
            canvas->Layout();
    }

    const Rect screen{0.f, 0.f, float(c.width), float(c.height)};
    const Rect safe = Screen::safeArea();
    // What a player sees and taps, apart from full-screen backgrounds and invisible tap areas.
    for (Image* image : OnScreen<Image>()) {
        const Rect box = image->gameObject().RequireComponent<RectTransform>().ScreenRect();
        const bool background = Inside(screen, box);
        if (background || image->color().a < 0.1f)
            continue;
        if (std::optional<Rect> seen = Visible(image->gameObject(), box)) {
            EXPECT_TRUE(Inside(*seen, safe))
                << PathOf(image->gameObject()) << " leaves the safe area";
        }
    }
    std::vector<std::pair<GameObject*, Rect>> covers;  // buttons and advertisement frames
    for (Button* b : OnScreen<Button>()) {
        const Image* look = b->GetComponent<Image>();
        const Rect box = b->gameObject().RequireComponent<RectTransform>().ScreenRect();
        // A full-screen or invisible tap area covers nothing.
        if ((look == nullptr || look->color().a >= 0.1f) && !Inside(screen, box))
            covers.emplace_back(&b->gameObject(), box);
    }
    // The native advertisement's frame, and the icons on buttons, are pictures no letter may
    // share its place with.
    for (RectTransform* r : OnScreen<RectTransform>()) {
        const std::string& name = r->gameObject().name();
        if (name == "NativeFrame" || name == "Icon")
            covers.emplace_back(&r->gameObject(), r->ScreenRect());
    }

    int texts = 0;
    std::vector<std::pair<Text*, Rect>> letters;  // every letter seen, for textsApart
    for (Text* text : OnScreen<Text>()) {
        const Rect own = text->gameObject().RequireComponent<RectTransform>().ScreenRect();
        for (const Rect& letter : Letters(*text)) {
            const std::optional<Rect> seen = Visible(text->gameObject(), letter);
            if (!seen)
                continue;
            ++texts;
            letters.emplace_back(text, *seen);
            SCOPED_TRACE(PathOf(text->gameObject()) + " \"" + text->text() + "\"");
            EXPECT_TRUE(Inside(*seen, safe)) << "a letter leaves the safe area";
            EXPECT_TRUE(Inside(letter, own)) << "a letter leaves its text's rectangle";
            for (const auto& [cover, box] : covers) {
                if (!IsUnder(text->gameObject(), *cover)) {
                    EXPECT_FALSE(Overlap(*seen, box)) << "covered by " << PathOf(*cover);
                }
            }
        }
    }
    EXPECT_GT(texts, 0) << "nothing to read on " << s.name;
    if (s.textsApart) {
        for (size_t i = 0; i < letters.size(); ++i) {
            for (size_t j = i + 1; j < letters.size(); ++j) {
                if (letters[i].first == letters[j].first)
                    continue;
                EXPECT_FALSE(Overlap(letters[i].second, letters[j].second))
                    << PathOf(letters[i].first->gameObject()) << " \"" << letters[i].first->text()
                    << "\" covers " << PathOf(letters[j].first->gameObject()) << " \""
                    << letters[j].first->text() << "\"";
            }
        }
    }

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
    // The desktop window, phones from 16:9 to 20:9, and a 3:4 tablet.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2400},
                        std::pair{1440, 3200}, std::pair{1536, 2048}}) {
        for (const ScreenInsets insets : {ScreenInsets{}, PhoneInsets(w, h)}) {
            for (size_t k = 0; k < Screens().size(); ++k)
                cases.push_back({w, h, insets, k});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenLayoutTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return Screens()[c.screen].name + "_" + std::to_string(c.width) + "x" +
                                    std::to_string(c.height) +
                                    (c.insets == ScreenInsets{} ? "" : "_insets");
                         });

}  // namespace
}  // namespace hh
