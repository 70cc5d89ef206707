// GameManager's six finish operations: paying out a finished level, with or without an
// advertisement, then back home (or straight into the next round). Continuations of
// advertisements re-read the level's outcome when they run.
#include "core/GameSave.h"
#include "flow/GameManager.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "meta/HideSettlementWinMultiple.h"
#include "meta/SettlementPanel.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

constexpr int kHideWinGold = 300;
constexpr int kHideLoseGold = 100;
constexpr int kGoldPerFoundHider = 100;
constexpr int kSeekStarGold = 300;

}  // namespace

void GameManager::PayAndReenter(int gold) {
    GameSave::AddGold(gold);
    GameEnter();
}

void GameManager::PayAndRestart(int gold) {
    GameSave::AddGold(gold);
    GameEnter();
    InnerGameStart();
}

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
    auto plain = [this] { HideGameSettlementFinish(); };
    if (isWin_) {
        sdk.OnShowSuccessMoreRVAd(EarnedOr([this] { PayAndReenter(MultipliedHideWin()); }, plain),
                                  plain);
        return;
    }
    sdk.OnShowFailHunterRVAd(EarnedOr(
                                 [this] {
                                     PayAndRestart(kHideLoseGold);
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

std::function<void(bool)> GameManager::EarnedOr(std::function<void()> onEarned,
                                                std::function<void()> otherwise) {
    return [onEarned = std::move(onEarned), otherwise = std::move(otherwise)](bool earned) {
        if (earned)
            onEarned();
        else
            otherwise();
    };
}

void GameManager::SeekGameSettlementFinish() {
    PayAndReenter(kGoldPerFoundHider * SeekFoundCount);
}

void GameManager::SeekGameAdSettlementFinish() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.RemoveNativeAd();
    sdk.OnShowSuccessStarRVAd(
        [this](bool earned) {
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
    sdk.OnShowFailIVAd([this] {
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
                                     // The order matters: refresh the display, hide the revive
                                     // offer, then restart the race. The revive advertisement
                                     // is not asked for: this one was the player's only.
                                     GameSave::AddGold(0);
                                     RaceGame->CloseReviveOffer();
                                     GameEnter();
                                     InnerGameStart();
                                     SkipFailInterstitial = true;
                                 },
                                 plain),
                             plain);
}

}  // namespace hh
