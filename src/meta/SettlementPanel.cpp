#include "meta/SettlementPanel.h"

#include <utility>

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "core/PlainPayouts.h"
#include "core/SoundManager.h"
#include "meta/RaceSettlementPanel.h"
#include "meta/SeekSettlementPanel.h"
#include "platform/data/Reflect.h"
#include "platform/prefs/PrefsTransaction.h"
#include "platform/scene/OwnerCallback.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

Ref<Transform> ChildByName(Transform& parent, const char* name) {
    return Ref<Transform>(parent.Find(name));
}

}  // namespace

void SettlementPanel::Awake() {
    m_HideWinPanel = ChildByName(transform(), "HideWinPanel");
    m_HideLosePanel = ChildByName(transform(), "HideLosePanel");
    m_SeekWinPanel = ChildByName(transform(), "SeekWinPanel");
    m_SeekLosePanel = ChildByName(transform(), "SeekLosePanel");
    m_RaceWinPanel = ChildByName(transform(), "RaceWinPanel");
    m_RaceLosePanel = ChildByName(transform(), "RaceLosePanel");
}

void SettlementPanel::ShowOnly(Shown which) {
    const std::pair<Shown, Ref<Transform>*> panels[] = {
        {Shown::HideWin, &m_HideWinPanel}, {Shown::HideLose, &m_HideLosePanel},
        {Shown::SeekWin, &m_SeekWinPanel}, {Shown::SeekLose, &m_SeekLosePanel},
        {Shown::RaceWin, &m_RaceWinPanel}, {Shown::RaceLose, &m_RaceLosePanel},
    };
    // Hide before showing: a strip that leaves stops the music, the one that arrives starts it.
    Ref<Transform>* shown = nullptr;
    for (const auto& [kind, panel] : panels) {
        if (kind == which)
            shown = panel;
        else
            (*panel)->gameObject().SetActive(false);
    }
    (*shown)->gameObject().SetActive(true);
}

// The interstitial's callback counts the win; it does nothing if the panel is gone by then.
void SettlementPanel::CountAfterInterstitial(std::function<void(SettlementPanel&)> count) {
    m_PendingCount = std::move(count);
    VarnoSDKManager::Instance().OnShowSuccessIVAd(
        IfAlive(this, [](SettlementPanel& panel) { panel.CountPendingWin(); }));
}

void SettlementPanel::CountPendingWin() {
    if (auto count = std::exchange(m_PendingCount, nullptr))
        count(*this);
}

// ---- Opening a result ----

void SettlementPanel::OnHideSettlementAd(bool isWin) {
    CountPendingWin();  // a result never replaces one that has not counted
    ShowOnly(isWin ? Shown::HideWin : Shown::HideLose);
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    if (isWin) {
        sdk.OnShowHideSuccessNativeAd();
        CountAfterInterstitial([](SettlementPanel& p) { p.OnHideSettlement(true); });
    } else {
        sdk.OnShowLoseNativeAd();
        OnHideSettlement(false);
    }
}

void SettlementPanel::OnSeekSettlementAd(bool isWin, int foundCount) {
    CountPendingWin();
    m_FoundCount = foundCount;
    ShowOnly(isWin ? Shown::SeekWin : Shown::SeekLose);
    // The icons live on the seek-win sub-panel, shown or not.
    m_SeekWinPanel->gameObject().RequireComponent<SeekSettlementPanel>().OnSettlement(foundCount);
    if (isWin) {
        VarnoSDKManager& sdk = VarnoSDKManager::Instance();
        sdk.OnShowSeekSuccessNativeAd();
        CountAfterInterstitial([](SettlementPanel& p) { p.OnSeekSettlement(true); });
    } else {
        OnSeekSettlement(false);
    }
}

void SettlementPanel::OnRaceSettlementAd(bool isWin, int caughtCount) {
    CountPendingWin();
    ShowOnly(isWin ? Shown::RaceWin : Shown::RaceLose);
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    if (isWin) {
        sdk.OnShowRaceSuccessNativeAd();
        CountAfterInterstitial(
            [caughtCount](SettlementPanel& p) { p.OnRaceSettlement(true, caughtCount); });
    } else {
        sdk.OnShowRaceLoseNativeAd();
        OnRaceSettlement(false, caughtCount);
    }
}

// ---- Counting the result ----

// The map the level was played on, as the game flow validated it (a stored index the game
// has no map for was played as map 0); the stored index when the panel is used on its own.
int SettlementPanel::ShownMap() {
    return GameFlow::HasInstance() ? GameFlow::Instance().MapIndex() : GameSave::GetSceneIndex();
}

void SettlementPanel::CountWin(const char* buttonShown, int owedGold, bool mapWin) {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.OnLevelEnd(GameSave::GetLevelId(), Varno::StageResult::StageSucc);
    {
        // One change: a win on the map's row without the next level would be counted again
        // when the level is replayed, and the next level without its payout would lose it.
        PrefsTransaction win;
        if (mapWin)
            GameSave::AddSceneWinTime(ShownMap());
        GameSave::AddLevelId(1);
        GameSave::SetOwedGold(owedGold);
    }
    sdk.OnButtonShowLogEvent(buttonShown);
    SoundManager::Instance().PlayAudioByName("胜利");
}

void SettlementPanel::OnHideSettlement(bool isWin) {
    if (isWin) {
        CountWin("RV_SuccessMore", PlainPayouts::kHideWin, true);
        return;
    }
    GameSave::SetOwedGold(PlainPayouts::kHideLose);
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.OnLevelEnd(GameSave::GetLevelId(), Varno::StageResult::StageFail);
    sdk.OnButtonShowLogEvent("RV_FailHunter");
    SoundManager::Instance().PlayAudioByName("失败");
}

void SettlementPanel::OnSeekSettlement(bool isWin) {
    const int owed = PlainPayouts::kPerFoundHider * m_FoundCount;
    if (isWin) {
        CountWin("RV_SuccessStar", owed, true);
        return;
    }
    GameSave::SetOwedGold(owed);
    SoundManager::Instance().PlayAudioByName("失败");  // a lost hunter level reports nothing
}

void SettlementPanel::OnRaceSettlement(bool isWin, int caughtCount) {
    if (isWin) {
        m_RaceWinPanel->gameObject().RequireComponent<RaceSettlementPanel>().OnSettlement(
            caughtCount, true);
        CountWin("RV_SuccessMore", GetRaceCoinNum(true, false), false);
        return;
    }
    m_RaceLosePanel->gameObject().RequireComponent<RaceSettlementPanel>().OnSettlement(caughtCount,
                                                                                       false);
    GameSave::SetOwedGold(GetRaceCoinNum(false, false));
    VarnoSDKManager::Instance().OnLevelEnd(GameSave::GetLevelId(), Varno::StageResult::StageFail);
    SoundManager::Instance().PlayAudioByName("失败");
}

int SettlementPanel::GetRaceCoinNum(bool isWin, bool withAd) {
    Ref<Transform>& panel = isWin ? m_RaceWinPanel : m_RaceLosePanel;
    return panel->gameObject().RequireComponent<RaceSettlementPanel>().GetCoinNum(withAd);
}

void SettlementPanel::Reflect(Reflector<SettlementPanel>&) {}

HH_REGISTER_COMPONENT(SettlementPanel);

}  // namespace hh
