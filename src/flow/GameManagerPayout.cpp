// GameManager's six finish operations: paying out a finished level, with or without an
// advertisement, then back home (or straight into the next round). Continuations of
// advertisements re-read the level's outcome when they run.
#include "core/GameSave.h"
#include "core/PlainPayouts.h"
#include "flow/GameManager.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "meta/HideSettlementWinMultiple.h"
#include "meta/SettlementPanel.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
// The player leaves the result: a win whose interstitial has not answered counts now, and the
// advertisements the result asked for end (an answer that comes later pays nothing).
void GameManager::LeaveResult() {
    SettlementUI->RequireComponent<SettlementPanel>().CountPendingWin();
    VarnoSDKManager::Instance().DropPendingAds();
}

// LeaveResult has to come first, while the panel still shows the finished level and before
// GameEnter prepares the next one. The caller works out the amount before this body runs, so
// nothing GameEnter changes can alter what is paid.
void GameManager::PayAndReenter(int gold) {
    LeaveResult();
    GameSave::PayLevel(gold);
    GameEnter();
}

// Differs from PayAndReenter only in its last step: InnerGameStart starts the level that GameEnter
// has just prepared, so the two must stay in this order.
void GameManager::PayAndRestart(int gold) {
    LeaveResult();
    GameSave::PayLevel(gold);
    GameEnter();
    InnerGameStart();
}

// A win, or a failure with SkipFailInterstitial set, is paid at once. Any other failure is paid
// only from the interstitial's answer, so nothing has been paid yet when this method returns on
// that path.
void GameManager::HideGameSettlementFinish() {
    if (isWin_) {
        PayAndReenter(PlainPayouts::kHideWin);
        return;
    }
    if (SkipFailInterstitial) {
        PayAndReenter(PlainPayouts::kHideLose);
        return;
    }
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    // The outcome is read when the answer arrives, not captured now, so a level that has become a
    // win by then pays kHideWin.
    sdk.OnShowFailIVAd(
        [this] { PayAndReenter(isWin_ ? PlainPayouts::kHideWin : PlainPayouts::kHideLose); });
}

// The plain continuation is used twice, for an unearned reward and as the SDK call's second
// callback, so both end in the ordinary payout. For a failed level that can still lead to the
// interstitial.
void GameManager::HideGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    auto plain = [this] { HideGameSettlementFinish(); };
    if (isWin_) {
        // MultipliedHideWin is an argument, so it reads and freezes the strip before LeaveResult
        // and GameEnter run.
        sdk.OnShowSuccessMoreRVAd(EarnedOr([this] { PayAndReenter(MultipliedHideWin()); }, plain),
                                  plain);
        return;
    }
    sdk.OnShowFailHunterRVAd(EarnedOr(
                                 [this] {
                                     // The hunter callback and the flag come after the restart, so
                                     // they apply to the new round. While the flag stays set, a
                                     // failure is paid without an interstitial.
                                     PayAndRestart(PlainPayouts::kHideLose);
                                     HideAndSeek->OnHunterAdCallback(true);
                                     SkipFailInterstitial = true;
                                 },
                                 plain),
                             plain);
}

int GameManager::MultipliedHideWin() {
    auto& panel = SettlementUI->RequireComponent<SettlementPanel>();
    auto* strip =
        panel.m_HideWinPanel->gameObject().GetComponentInChildren<HideSettlementWinMultiple>(true);
    if (strip == nullptr)
        throw MissingReference("There is no HideSettlementWinMultiple under '" +
                               panel.m_HideWinPanel->gameObject().name() + "'.");
    return strip->OnAdBtnClick();
}

// Both continuations are moved into the returned function, so they outlive the caller's locals
// until the advertisement answers. Each answer runs exactly one of them.
std::function<void(bool)> GameManager::EarnedOr(std::function<void()> onEarned,
                                                std::function<void()> otherwise) {
    return [onEarned = std::move(onEarned), otherwise = std::move(otherwise)](bool earned) {
        if (earned)
            onEarned();
        else
            otherwise();
    };
}

// Pays by the count alone, whatever isWin_ says: with no hider found the amount is 0, and the
// level is still closed and re-entered.
void GameManager::SeekGameSettlementFinish() {
    PayAndReenter(PlainPayouts::kPerFoundHider * SeekFoundCount);
}

void GameManager::SeekGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    sdk.OnShowSuccessStarRVAd(
        [this](bool earned) {
            // The earned reward replaces the per-hider amount and is not added to it. The count is
            // read when the answer arrives.
            PayAndReenter(earned ? PlainPayouts::kSeekStar
                                 : PlainPayouts::kPerFoundHider * SeekFoundCount);
        },
        [this] { SeekGameSettlementFinish(); });
}

// GetRaceCoinNum works out the amount; its second argument is true only on the
// earned-advertisement path of a won race.
void GameManager::RaceGameSettlementFinish() {
    auto& panel = SettlementUI->RequireComponent<SettlementPanel>();
    if (isWin_ || SkipFailInterstitial) {
        PayAndReenter(panel.GetRaceCoinNum(isWin_, false));
        return;
    }
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    sdk.OnShowFailIVAd([this] {
        // The panel is looked up again because this runs after the method has returned, when its
        // local reference is gone.
        auto& shown = SettlementUI->RequireComponent<SettlementPanel>();
        PayAndReenter(shown.GetRaceCoinNum(isWin_, false));
    });
}

void GameManager::RaceGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    auto plain = [this] { RaceGameSettlementFinish(); };
    if (isWin_) {
        sdk.OnShowSuccessMoreRVAd(EarnedOr(
                                      [this] {
                                          auto& panel =
                                              SettlementUI->RequireComponent<SettlementPanel>();
                                          PayAndReenter(panel.GetRaceCoinNum(true, true));
                                      },
                                      plain),
                                  plain);
        return;
    }
    sdk.OnShowFailHunterRVAd(EarnedOr(
                                 [this] {
                                     // The order matters: refresh the display (the retry pays
                                     // nothing, which settles the level's plain payout), hide
                                     // the revive offer, then restart the race. The revive
                                     // advertisement is not asked for: this one was the
                                     // player's only.
                                     LeaveResult();
                                     GameSave::PayLevel(0);
                                     RaceGame->CloseReviveOffer();
                                     GameEnter();
                                     InnerGameStart();
                                     SkipFailInterstitial = true;
                                 },
                                 plain),
                             plain);
}

}  // namespace hh
