/*
 * Builds a skin page and a map page under the shop object of the core fixture's game, taps their
 * rows and reads back what rows, sound and event log show. A test puts its save values in place,
 * then calls BuildShops, then Open, and only then taps or reads rows. The object names given while
 * building are the paths Row and RowShows look up later, so both sides have to change together.
 * Restart drops the game and the save so that one test can go through many cases.
 */
#include "ShopFixture.h"

#include <algorithm>

#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace hh::test {

GameObject& ShopFixture::BuildRow(GameObject& rows, const std::string& name, bool counters) {
    GameObject& row = Obj(name, &rows);
    auto& toggle = row.AddComponent<Toggle>();
    // The group must already be on the parent, which is why BuildShops adds it before the first
    // row.
    toggle.SetGroup(rows.GetComponent<ToggleGroup>());
    GameObject& bg = Obj("Background", &row);
    Obj("IconImg", &bg).AddComponent<Image>();
    GameObject& lock = Obj("LockPanel", &row);
    Obj("MoneyLab", &lock).AddComponent<Text>();
    Obj("AdLab", &lock).AddComponent<Text>();
    GameObject& unlock = Obj("UnLockPanel", &row, false);
    Obj("ChooseLab", &unlock, false);
    Obj("UnChooseLab", &unlock);
    if (counters) {
        Obj("PlayTimeLab", &row).AddComponent<Text>();
        Obj("WinTimeLab", &row).AddComponent<Text>();
    }
    return row;
}

void ShopFixture::BuildShops() {
    Build();
    GameObject& shop = *gm->ShopUI;
    GameObject& skinPage = Obj("SkinPage", &shop);
    Obj("PreImg", &skinPage).AddComponent<Image>();
    GameObject& skinRows = Obj("Rows", &skinPage);
    skinRows.AddComponent<ToggleGroup>().SetAllowSwitchOff(true);
    // The item component goes on after BuildRow has returned, when the row's children all exist.
    // Names count from zero, Skin0 to Skin3, as Row expects.
    for (int k = 0; k < 4; ++k)
        BuildRow(skinRows, "Skin" + std::to_string(k), false).AddComponent<SkinItem>();
    skins = &skinPage.AddComponent<SkinPanel>();
    skins->m_Content = skinRows;

    GameObject& mapPage = Obj("MapPage", &shop);
    GameObject& mapRows = Obj("Rows", &mapPage);
    mapRows.AddComponent<ToggleGroup>().SetAllowSwitchOff(true);
    for (int k = 0; k < 4; ++k)
        BuildRow(mapRows, "Map" + std::to_string(k), true).AddComponent<SceneItem>();
    mapShop = &mapPage.AddComponent<ScenePanel>();
    mapShop->m_Content = mapRows;
}

// The scene goes first, so nothing in it is still alive when the store is replaced and the log
// restarted. Until the next BuildShops, skins and mapShop point into the destroyed scene.
void ShopFixture::Restart() {
    scenePtr.reset();
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    EventLog::StopRecording();
    EventLog::StartRecording();
    audio->ClearEvents();
}

void ShopFixture::Open() {
    gm->OpenShop();
    Run(1);
}

// The click goes straight to the toggle and no frame is run here. If the tap asks for an
// advertisement, the caller has to settle it before reading the result.
void ShopFixture::TapRow(Shop shop, int row) {
    PointerEventData click;
    Row(shop, row).GetComponent<Toggle>()->OnPointerClick(click);
}

GameObject& ShopFixture::Row(Shop shop, int row) {
    return shop == Shop::Skin ? Find("Canvas/ShopUI/SkinPage/Rows/Skin" + std::to_string(row))
                              : Find("Canvas/ShopUI/MapPage/Rows/Map" + std::to_string(row));
}

// A locked row must show exactly one of its price and its advertisement count, an unlocked one
// exactly one of its two choice labels. The checks are EXPECT because googletest's ASSERT needs a
// function returning void.
std::string ShopFixture::RowShows(Shop shop, int row) {
    Transform& t = Row(shop, row).transform();
    if (t.Find("LockPanel")->gameObject().activeSelf()) {
        GameObject& money = t.Find("LockPanel/MoneyLab")->gameObject();
        GameObject& ad = t.Find("LockPanel/AdLab")->gameObject();
        EXPECT_NE(money.activeSelf(), ad.activeSelf());
        return (money.activeSelf() ? money : ad).GetComponent<Text>()->text();
    }
    EXPECT_TRUE(t.Find("UnLockPanel")->gameObject().activeSelf());
    bool chosen = t.Find("UnLockPanel/ChooseLab")->gameObject().activeSelf();
    EXPECT_NE(chosen, t.Find("UnLockPanel/UnChooseLab")->gameObject().activeSelf());
    return chosen ? "chosen" : "choose";
}

std::string ShopFixture::Preview() {
    return skins->previewImage->spritePath();
}

std::vector<std::string> ShopFixture::Effects() const {
    std::vector<std::string> clips;
    for (const AudioEvent& e : audio->events())
        if (e.kind == AudioEvent::Kind::PlayOneShot)
            clips.push_back(e.clip);
    return clips;
}

int ShopFixture::PurchaseSounds() const {
    const std::vector<std::string> clips = Effects();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "购买"));
}

std::vector<std::string> ShopFixture::ShopEvents() {
    std::vector<std::string> out;
    for (const std::string& line : Events()) {
        // Cuts the time stamp, which ends at the first space. A line without a space stays whole,
        // since npos + 1 wraps to 0.
        std::string text = line.substr(line.find(' ') + 1);
        for (const char* prefix :
             {"gold ", "skin ", "map ", "ad rewarded ", "analytics event Scene_Unlock"})
            if (text.rfind(prefix, 0) == 0)
                out.push_back(text);
    }
    return out;
}

}  // namespace hh::test
