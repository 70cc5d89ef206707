/*
 * Switches the groups of the top bar to suit the current phase of the game and fills in its gold
 * and time labels. Awake finds the parts by child path, and the phase methods then set all four
 * groups together, so nothing stays visible from the phase before. Gold is read from GameSave on
 * each refresh and goes through a GoldCounter if the gold group has one, otherwise straight to the
 * label.
 */
#include "core/HeadPanel.h"

#include <string>

#include "core/GameSave.h"
#include "core/GoldCounter.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

// A missing child gives an empty Ref instead of failing here, so a wrong name shows up only when
// the part is used.
Ref<GameObject> Child(const Transform& parent, const char* path) {
    Transform* t = parent.Find(path);
    return t ? Ref<GameObject>(&t->gameObject()) : Ref<GameObject>();
}

Ref<Text> ChildText(const Transform& parent, const char* path) {
    Transform* t = parent.Find(path);
    return t ? Ref<Text>(t->gameObject().GetComponent<Text>()) : Ref<Text>();
}

}  // namespace

void HeadPanel::Awake() {
    m_GoldPanel = Child(transform(), "GoldPanel");
    m_GoldText = ChildText(transform(), "GoldPanel/GoldText");
    m_SettingPanel = Child(transform(), "SettingPanel");
    m_TimePanel = Child(transform(), "TimePanel");
    m_TimeText = ChildText(transform(), "TimePanel/TimeText");
    m_HomePanel = Child(transform(), "HomePanel");
    if (GameObject* gold = m_GoldPanel.TryGet())
        m_GoldCounter = gold->GetComponent<GoldCounter>();
}

// Hiding the gold group also ends a running count: the counter's OnDisable jumps to the final
// balance.
void HeadPanel::ShowGroups(bool gold, bool settings, bool time, bool home) {
    m_GoldPanel->SetActive(gold);
    m_SettingPanel->SetActive(settings);
    m_TimePanel->SetActive(time);
    m_HomePanel->SetActive(home);
}

void HeadPanel::OnGameEnter() {
    // Refreshed before the groups change. If the gold group is still hidden, the counter writes
    // the balance without animation; if it is already counting to this balance, Show leaves it
    // alone.
    UpdateGoldPanel();
    ShowGroups(true, true, false, false);
}

void HeadPanel::OnOpenShop() {
    ShowGroups(true, false, false, true);
}
void HeadPanel::OnHideGameStart() {
    ShowGroups(false, false, false, false);
}
void HeadPanel::OnHideGameHide() {
    ShowGroups(false, false, true, false);
}
void HeadPanel::OnHideGameGhostAppera() {
    ShowGroups(false, false, false, false);
}

void HeadPanel::OnGameSettlement() {
    UpdateGoldPanel();
    ShowGroups(true, false, false, false);
}

void HeadPanel::UpdateGoldPanel() {
    // The balance is saved already; a counter only shows the way there.
    const int gold = GameSave::GetGold();
    if (GoldCounter* counter = m_GoldCounter.TryGet())
        counter->Show(gold);
    else
        m_GoldText->SetText(std::to_string(gold));
}
void HeadPanel::UpdateHideGameTime(int seconds) {
    // Sets only the label; the group around it is made visible by OnHideGameHide.
    m_TimeText->SetText(std::to_string(seconds));
}

// Nothing to register, since Awake looks the parts up by name.
void HeadPanel::Reflect(Reflector<HeadPanel>&) {}

HH_REGISTER_COMPONENT(HeadPanel);

}  // namespace hh
