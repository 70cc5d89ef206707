#pragma once
// The result panel. Opening a result shows the sub-panel for the mode and outcome (of six),
// a native advertisement and, on a win, the success interstitial; only when that closes is
// the level counted (level counter and the plain payout it owes, level-end report,
// button-show event, sound). An interstitial that never answers ends by its timeout, and a
// player who leaves the result first has the win counted then (CountPendingWin), so a won
// level always counts.

#include <functional>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace hh {

class SettlementPanel : public Component {
public:
    Ref<Transform> m_HideWinPanel;
    Ref<Transform> m_HideLosePanel;
    Ref<Transform> m_SeekWinPanel;
    Ref<Transform> m_SeekLosePanel;
    Ref<Transform> m_RaceWinPanel;
    Ref<Transform> m_RaceLosePanel;

    virtual void OnHideSettlementAd(bool isWin);
    virtual void OnSeekSettlementAd(bool isWin, int foundCount);
    virtual void OnRaceSettlementAd(bool isWin, int caughtCount);
    void OnHideSettlement(bool isWin);
    void OnSeekSettlement(bool isWin);
    void OnRaceSettlement(bool isWin, int caughtCount);
    // Counts a win whose success interstitial has not answered yet; nothing when none waits.
    void CountPendingWin();
    // The gold of the shown race sub-panel (win or lose), plain or with an advertisement.
    virtual int GetRaceCoinNum(bool isWin, bool withAd);

    static void Reflect(Reflector<SettlementPanel>& r);

protected:
    void Awake() override;

private:
    enum class Shown { HideWin, HideLose, SeekWin, SeekLose, RaceWin, RaceLose };
    void ShowOnly(Shown which);
    void CountAfterInterstitial(std::function<void(SettlementPanel&)> count);
    void CountWin(const char* buttonShown, int owedGold, bool mapWin);
    static int ShownMap();

    std::function<void(SettlementPanel&)> m_PendingCount;  // a win waiting for its interstitial
    int m_FoundCount = 0;                                  // of the hunter result on display
};

}  // namespace hh
