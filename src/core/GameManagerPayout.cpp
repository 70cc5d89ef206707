// GameManager's six finish operations: paying out a finished level, with or without an
// advertisement, then back home (or straight into the next round). Continuations of
// advertisements re-read the level's outcome when they run.
#include "core/GameManager.h"
#include "core/GameSave.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "meta/HideSettlementWinMultiple.h"
#include "meta/SettlementPanel.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

// Plain payouts for hide rounds. A win pays 300 unless the advertisement's reward takes its place,
// and a loss pays 100.
constexpr int kHideWinGold = 300;
constexpr int kHideLoseGold = 100;
// Paid per hider found in a seek round: 3 found pay 300, none found pays 0. The star amount below
// replaces this sum and is not added to it.
constexpr int kGoldPerFoundHider = 100;
constexpr int kSeekStarGold = 300;

}  // namespace

// The balance is written before GameEnter, so whatever that call sets up already reads the new
// gold.
void GameManager::PayAndReenter(int gold) {
    GameSave::AddGold(gold);
    GameEnter();
}

void GameManager::PayAndRestart(int gold) {
    GameSave::AddGold(gold);
    GameEnter();
    InnerGameStart();
}

// A win, or a loss with SkipFailInterstitial set, pays on the spot. Any other loss is paid from
// the callback of OnShowFailIVAd, so no gold moves until that runs. HideGameAdSettlementFinish
// falls back to this path when no reward was earned.
void GameManager::HideGameSettlementFinish() {
    if (isWin_) {
        PayAndReenter(kHideWinGold);
        return;
    }
    if (SkipFailInterstitial) {
        PayAndReenter(kHideLoseGold);
        return;
    }
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    sdk.OnShowFailIVAd([this] { PayAndReenter(isWin_ ? kHideWinGold : kHideLoseGold); });
}

void GameManager::HideGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    if (isWin_) {
        sdk.OnShowSuccessMoreRVAd(
            [this](bool earned) {
                if (!earned) {
                    HideGameSettlementFinish();
                    return;
                }
                auto& panel = SettlementUI->RequireComponent<SettlementPanel>();
                auto* strip = panel.m_HideWinPanel->gameObject()
                                  .GetComponentInChildren<HideSettlementWinMultiple>(true);
                if (strip == nullptr)
                    throw MissingReference("There is no HideSettlementWinMultiple under '" +
                                           panel.m_HideWinPanel->gameObject().name() + "'.");
                // The strip's amount is the whole payout and takes the place of the 300 for a
                // plain win.
                PayAndReenter(strip->OnAdBtnClick());
            },
            [this] { HideGameSettlementFinish(); });
        return;
    }
    sdk.OnShowFailHunterRVAd(
        [this](bool earned) {
            if (!earned) {
                HideGameSettlementFinish();
                return;
            }
            // The finished level is paid and the next round started first; HideAndSeek gets the
            // advertisement's result only after InnerGameStart has returned.
            PayAndRestart(kHideLoseGold);
            HideAndSeek->OnHunterAdCallback(true);
            // Both plain finishes, hide and race, test this flag: while it is set, a lost level
            // pays without calling OnShowFailIVAd.
            SkipFailInterstitial = true;
        },
        [this] { HideGameSettlementFinish(); });
}

void GameManager::SeekGameSettlementFinish() {
    PayAndReenter(kGoldPerFoundHider * SeekFoundCount);
}

void GameManager::SeekGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    sdk.OnShowSuccessStarRVAd(
        [this](bool earned) {
            // With 2 hiders found, an earned reward pays 300 and an unearned one still pays the
            // plain 200.
            PayAndReenter(earned ? kSeekStarGold : kGoldPerFoundHider * SeekFoundCount);
        },
        [this] { SeekGameSettlementFinish(); });
}

void GameManager::RaceGameSettlementFinish() {
    auto& panel = SettlementUI->RequireComponent<SettlementPanel>();
    if (isWin_ || SkipFailInterstitial) {
        PayAndReenter(panel.GetRaceCoinNum(isWin_, false));
        return;
    }
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    // The panel is fetched again inside the callback, so the payout does not depend on the one
    // found above outliving the advertisement.
    sdk.OnShowFailIVAd([this] {
        auto& shown = SettlementUI->RequireComponent<SettlementPanel>();
        PayAndReenter(shown.GetRaceCoinNum(isWin_, false));
    });
}

void GameManager::RaceGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    if (isWin_) {
        sdk.OnShowSuccessMoreRVAd(
            [this](bool earned) {
                if (!earned) {
                    RaceGameSettlementFinish();
                    return;
                }
                // The second argument asks for the advertisement's payout; the plain finish passes
                // false there. Without a reward the branch above goes to that plain finish
                // instead.
                PayAndReenter(
                    SettlementUI->RequireComponent<SettlementPanel>().GetRaceCoinNum(true, true));
            },
            [this] { RaceGameSettlementFinish(); });
        return;
    }
    sdk.OnShowFailHunterRVAd(
        [this](bool earned) {
            if (!earned) {
                RaceGameSettlementFinish();
                return;
            }
            // The order matters: refresh the display, hide the revive offer, then restart.
            GameSave::AddGold(0);
            RaceGame->RaceGameHide();
            GameEnter();
            InnerGameStart();
            SkipFailInterstitial = true;
        },
        [this] { RaceGameSettlementFinish(); });
}

}  // namespace hh
