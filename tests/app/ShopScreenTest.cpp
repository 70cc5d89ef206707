// The shop screens of the shipped scene, opened and left the way a player does it: the home
// screen's buttons, the head bar's Home button and the Escape (Android back) key.
#include <algorithm>

#include "GameSceneFixture.h"
#include "core/GameSave.h"
#include "core/ToastPanel.h"
#include "flow/GameManager.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "meta/PageView.h"
#include "meta/ShopTabs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

using ShopScreenTest = GameSceneFixture;

constexpr const char* kShop = "Canvas/ShopUI";
constexpr const char* kHome = "Canvas/Head/HomePanel/HomeBtn";
// This and the next are prefixes: a test appends the row's number, as in "Skin" + "3", and any
// child path after it.
constexpr const char* kSkinRow = "Canvas/ShopUI/Pages/Content/SkinPage/Rows/Skin";
constexpr const char* kMapRow = "Canvas/ShopUI/Pages/Content/MapPage/Rows/Map";

// Index of the page the view is on or turning to: 0 for skins, 1 for maps.
int Page(Scene& scene) {
    return scene.FindByPath("Canvas/ShopUI/Pages")->GetComponent<PageView>()->currentPage;
}

// The four cases share one scene, so each also relies on the one before having returned properly
// to the home screen.
TEST_F(ShopScreenTest, EveryShopButtonOpensAScreenThatHomeAndEscapeLeave) {
    Start();
    const struct {
        const char* button;
        bool byKey;
    } cases[] = {
        {"Canvas/MainUI/ShopBtn", false},
        {"Canvas/MainUI/ShopBtn", true},
        {"Canvas/MainUI/SkinBtn/Btn", false},
        {"Canvas/MainUI/SkinBtn/Btn", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.byKey ? " then Escape" : " then Home"));
        Tap(c.button);
        ASSERT_TRUE(Shown(kShop));
        EXPECT_TRUE(Shown(kHome));
        EXPECT_TRUE(Shown("Canvas/Head/GoldPanel"));
        // The head bar swaps its buttons: Home while the shop is open, Settings on the home
        // screen. The checks after leaving expect the reverse.
        EXPECT_FALSE(Shown("Canvas/Head/SettingPanel"));
        if (c.byKey)
            PressKey(KeyCode::Escape);
        else
            Tap(kHome);
        EXPECT_FALSE(Shown(kShop));
        EXPECT_TRUE(Shown("Canvas/MainUI"));
        EXPECT_TRUE(Shown("Canvas/Head/SettingPanel"));
        EXPECT_FALSE(Shown(kHome));
    }
}

// With no screen open there is nothing for the key to leave, so it must neither hide the home
// screen nor open the shop.
TEST_F(ShopScreenTest, EscapeOnTheHomeScreenChangesNothing) {
    Start();
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Shown("Canvas/MainUI"));
    EXPECT_FALSE(Shown(kShop));
    EXPECT_TRUE(Shown("Canvas/Head/SettingPanel"));
}

TEST_F(ShopScreenTest, EachButtonOpensItsPageAndTheTabsSwitch) {
    Start();
    Tap("Canvas/MainUI/SkinBtn/Btn");
    EXPECT_EQ(Page(*scene), 0);
    EXPECT_TRUE(Shown(kSkinRow + std::string("0")));
    Tap("Canvas/ShopUI/Tabs/MapTab");
    // Read two frames after the tap, before a quarter-second settle can end, so currentPage has to
    // change when the turn begins.
    EXPECT_EQ(Page(*scene), 1);
    Tap(kHome);
    Tap("Canvas/MainUI/ShopBtn");
    EXPECT_EQ(Page(*scene), 1);
    Tap("Canvas/ShopUI/Tabs/SkinTab");
    EXPECT_EQ(Page(*scene), 0);
}

TEST_F(ShopScreenTest, ASwipeTurnsThePageAndATapOnARowIsNoSwipe) {
    Start();
    Tap("Canvas/MainUI/SkinBtn/Btn");
    glm::vec2 at =
        Find(kSkinRow + std::string("1")).GetComponent<RectTransform>()->ScreenRect().center();
    Input::InjectPointerDown(1, at);
    Run(1);
    // Six moves of 35 pixels, one a frame: 210 pixels in a tenth of a second. Injected without
    // frames between them, the moves would have no speed to tell a swipe by.
    for (int step = 1; step <= 6; ++step) {  // a quick swipe to the left
        Input::InjectPointerMove(1, at - glm::vec2(35.f * step, 0.f));
        Run(1);
    }
    // Lifted exactly where the last move ended (35 * 6 = 210), so the release adds no jump of its
    // own.
    Input::InjectPointerUp(1, at - glm::vec2(210.f, 0.f));
    Run(30);  // the settle takes a quarter of a second
    EXPECT_EQ(Page(*scene), 1);
    EXPECT_TRUE(Find("Canvas/ShopUI/Pages").GetComponent<PageView>()->isSettled);
    // The swipe started on a row but tapped nothing: no advertisement was watched.
    SettleAds();
    // The answers were settled first because a row tapped by mistake would count its advertisement
    // only once the publisher had answered.
    EXPECT_EQ(GameSave::GetSkinShopItem(1), 0);
}

// Follows one purchase through the save, the head bar and the row, and then into the round that
// uses it.
TEST_F(ShopScreenTest, ABoughtSkinIsWhatTheNextRoundsGhostWears) {
    PlayerPrefs::SetInt("Gold", 1500);
    Start();
    Tap("Canvas/MainUI/SkinBtn/Btn");
    Tap(kSkinRow + std::string("3"));
    // The skin costs 1000, so 1500 leaves 500. Buying also selects it, with no second tap on the
    // row.
    EXPECT_EQ(GameSave::GetGold(), 500);
    EXPECT_EQ(GameSave::GetBossSkin(), 3);
    // Spending shows the new balance at once; only a payout counts up over many frames.
    EXPECT_EQ(Find("Canvas/Head/GoldPanel/GoldText").GetComponent<Text>()->text(), "500");
    EXPECT_TRUE(Shown(kSkinRow + std::string("3/UnLockPanel/ChooseLab")));
    Tap(kHome);
    Tap("Canvas/MainUI/TapToStart");
    Run(4 * 60);  // through the fade into the round
    auto& round = *scene->FindByPath("HideAndSeek")->GetComponent<GameModeHideAndSeek>();
    ASSERT_TRUE(round.gameObject().activeInHierarchy());
    EXPECT_EQ(round.m_Ghost->name(), "ShowGhost3");
}

TEST_F(ShopScreenTest, AMapUnlockedByAnAdvertisementIsOnScreenAtOnce) {
    Start();
    Tap("Canvas/MainUI/ShopBtn");
    Tap(kMapRow + std::string("1"));
    // The tap only asks for the advertisement; the unlock comes with the publisher's answer, so
    // the checks have to wait for it.
    SettleAds();
    EXPECT_EQ(GameSave::GetSceneIndex(), 1);
    // The room behind the shop is swapped while the shop is still open, without going home first.
    EXPECT_TRUE(Shown("Kindergarten"));
    EXPECT_FALSE(Shown("Bedroom"));
    // Whole lines are compared and each match adds one, so a second unlock event for the same
    // answer would be caught.
    int unlocks = 0;
    for (const std::string& e : Events())
        unlocks += e == "analytics event Scene_Unlock Type=School";
    EXPECT_EQ(unlocks, 1);
    Tap(kMapRow + std::string("1"));  // the chosen map again: nothing reloads
    EXPECT_TRUE(Shown("Kindergarten"));
}

// The tab strip's own idea of the open tab, read apart from the view's currentPage so that a test
// can see whether the two agree.
int OpenTab(Scene& scene) {
    return scene.FindByPath("Canvas/ShopUI/Tabs")->GetComponent<ShopTabs>()->openTab();
}

TEST_F(ShopScreenTest, TheOpenTabFollowsPageToAndASwipe) {
    Start();
    Tap("Canvas/MainUI/SkinBtn/Btn");  // pageTo(0)
    EXPECT_EQ(OpenTab(*scene), 0);
    EXPECT_TRUE(Shown("Canvas/ShopUI/Tabs/SkinTab/Mark"));
    EXPECT_FALSE(Shown("Canvas/ShopUI/Tabs/MapTab/Mark"));
    // The colour of the tab while it is open, kept to show that it darkens when the other opens
    // and returns to exactly this value.
    const Color ghosts = Find("Canvas/ShopUI/Tabs/SkinTab").GetComponent<Image>()->color();
    // Called on the view itself, with no tap on a tab, so the strip has to follow the page and not
    // its own buttons. No frame runs before the checks: the strip must change within the call.
    Find("Canvas/ShopUI/Pages").GetComponent<PageView>()->pageTo(1);
    EXPECT_EQ(OpenTab(*scene), 1);
    EXPECT_TRUE(Shown("Canvas/ShopUI/Tabs/MapTab/Mark"));
    EXPECT_LT(Find("Canvas/ShopUI/Tabs/SkinTab").GetComponent<Image>()->color().r, ghosts.r);

    // A swipe to the right, back to the ghosts.
    glm::vec2 at =
        Find(kMapRow + std::string("1")).GetComponent<RectTransform>()->ScreenRect().center();
    Input::InjectPointerDown(1, at);
    Run(1);
    // The mirror image of the leftward swipe: moving right by 210 pixels brings back the page on
    // the left.
    for (int step = 1; step <= 6; ++step) {
        Input::InjectPointerMove(1, at + glm::vec2(35.f * step, 0.f));
        Run(1);
    }
    Input::InjectPointerUp(1, at + glm::vec2(210.f, 0.f));
    Run(30);
    EXPECT_EQ(Page(*scene), 0);
    EXPECT_EQ(OpenTab(*scene), 0);
    EXPECT_EQ(Find("Canvas/ShopUI/Tabs/SkinTab").GetComponent<Image>()->color(), ghosts);
}

TEST_F(ShopScreenTest, AnUnaffordableRowIsRedAndItsTapIsDeniedWithAToast) {
    PlayerPrefs::SetInt("Gold", 300);
    Start();
    Tap("Canvas/MainUI/SkinBtn/Btn");
    const std::string row = kSkinRow + std::string("3");
    const Color price = Find(row + "/LockPanel/MoneyLab").GetComponent<Text>()->color();
    EXPECT_GT(price.r, 0.9f);
    EXPECT_LT(price.g, 0.5f);  // red: 300 gold is short of 1000

    // Taken after the shop has opened, so the counts below are about the row's tap and not the
    // button that led here.
    auto& audio = Audio::UseNullBackend();
    Tap(row);
    // A refused tap plays "Denied" in place of the usual "Click", not on top of it.
    EXPECT_EQ(audio.Count(AudioEvent::Kind::PlayOneShot, "Denied"), 1);
    EXPECT_EQ(audio.Count(AudioEvent::Kind::PlayOneShot, "Click"), 0);
    EXPECT_EQ(GameSave::GetGold(), 300);  // nothing bought
    EXPECT_EQ(GameSave::GetSkinShopItem(3), 0);
    EXPECT_EQ(GameSave::GetBossSkin(), 0);
    EXPECT_TRUE(Shown("Canvas/GameToast"));
    EXPECT_EQ(Find("Canvas/GameToast/Text").GetComponent<Text>()->text(), "Not enough gold");
    // Three seconds, long enough for the toast to go away by itself.
    Run(3 * 60);
    EXPECT_FALSE(Shown("Canvas/GameToast"));

    // With the gold there, the price is no longer red the next time the shop opens.
    Tap(kHome);
    // 300 + 700 is exactly the price of 1000, so this also checks that having just enough counts
    // as affordable.
    GameSave::AddGold(700);
    Tap("Canvas/MainUI/SkinBtn/Btn");
    // Red text has little green in it, so a high green value shows that the row was coloured
    // afresh on opening.
    EXPECT_GT(Find(row + "/LockPanel/MoneyLab").GetComponent<Text>()->color().g, 0.8f);
}

// Where two rectangles meet; zero-sized when they do not.
Rect Meet(const Rect& a, const Rect& b) {
    // The overlap runs from the larger start to the smaller end: spans 0..100 and 60..160 meet in
    // 60..100, width 40. For spans 0..50 and 60..160 the difference is -10, which the max turns
    // into 0.
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// An object counts as under itself, and the climb ends with false once there is no parent left.
bool IsUnder(GameObject& o, GameObject& root) {
    for (GameObject* p = &o; p != nullptr; p = p->ParentObject())
        if (p == &root)
            return true;
    return false;
}

// Changes the screen's size and insets, which outlive the scene, and so restores both after the
// base class has taken the scene down.
class ShopToastTest : public ShopScreenTest {
protected:
    void TearDown() override {
        ShopScreenTest::TearDown();
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets({});
    }

    // The rectangles of the texts a player sees in the shop: the head bar's and the shop's
    // (whose background hides the home screen), where the pages' mask lets a page's text show.
    std::vector<std::pair<Text*, Rect>> SeenTexts() {
        GameObject& pages = Find("Canvas/ShopUI/Pages");
        const Rect masked = pages.GetComponent<RectTransform>()->ScreenRect();
        const Rect screen{0.f, 0.f, float(Screen::width()), float(Screen::height())};
        std::vector<std::pair<Text*, Rect>> seen;
        for (const char* part : {"Canvas/Head", "Canvas/ShopUI"}) {
            for (Text* text : Find(part).GetComponentsInChildren<Text>()) {
                GameObject& o = text->gameObject();
                if (text->text().empty())
                    continue;
                // Cut to the screen first, so a text that lies wholly outside it ends up with no
                // area.
                Rect r = Meet(o.GetComponent<RectTransform>()->ScreenRect(), screen);
                // Only texts inside the pages are cut to the mask; the tabs and the head bar lie
                // outside it. A text on the page that is scrolled away has no width left and is
                // dropped below.
                if (IsUnder(o, pages))
                    r = Meet(r, masked);
                // Slivers of a pixel or less come from rounding and are not something a player can
                // read.
                if (r.width > 1.f && r.height > 1.f)
                    seen.emplace_back(text, r);
            }
        }
        return seen;
    }
};

// The "Not enough gold" toast, once it has popped in, lies on no text of either shop page or
// of the head bar: the desktop window, phones from 16:9 to 20:9 and a 3:4 tablet, with and
// without a phone's status and gesture bars.
TEST_F(ShopToastTest, TheShortOfGoldToastCoversNoTextOnAnyScreen) {
    const struct {
        int width, height;
    } sizes[] = {{540, 960}, {720, 1600}, {1080, 2400}, {1536, 2048}};
    for (auto [width, height] : sizes) {
        for (const bool bars : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (bars ? " with bars" : ""));
            Screen::SetSize(width, height);
            // Insets in proportion to the width, in whole pixels: 144 and 72 at 1080, and 204 and
            // 102 at 1536, where the division rounds down. Multiplying before dividing keeps the
            // loss under one pixel.
            Screen::SetSafeInsets(bars ? ScreenInsets{width * 2 / 15, width / 15, 0, 0}
                                       : ScreenInsets{});
            // Set before each Start, so the price texts are those of a player who can afford
            // nothing.
            PlayerPrefs::SetInt("Gold", 0);
            Start();
            for (const char* page : {"Canvas/MainUI/SkinBtn/Btn", "Canvas/MainUI/ShopBtn"}) {
                SCOPED_TRACE(page);
                Tap(page);
                Run(30);
                // Raised directly instead of by tapping a row, so both pages are tested with the
                // same text whatever their rows cost.
                ToastPanel::ShowIn(*scene, "Not enough gold");
                Run(30);  // popped in to its full size
                ASSERT_TRUE(Shown("Canvas/GameToast"));
                const Rect toast =
                    Find("Canvas/GameToast").GetComponent<RectTransform>()->ScreenRect();
                const auto seen = SeenTexts();
                // An empty list would make the loop below pass without comparing anything.
                EXPECT_GE(seen.size(), 8u);
                for (const auto& [text, box] : seen) {
                    const Rect both = Meet(box, toast);
                    // Both sides must exceed a pixel to count, so a text that merely touches the
                    // toast's edge passes.
                    EXPECT_FALSE(both.width > 1.f && both.height > 1.f)
                        << "the toast covers " << text->gameObject().name() << " \"" << text->text()
                        << "\"";
                }
                // Back to the home screen, where the button of the next page can be tapped.
                Tap(kHome);
            }
            // Each size and inset setting gets a scene of its own, laid out for it from the first
            // frame.
            scene.reset();
        }
    }
}

}  // namespace
}  // namespace hh::test
