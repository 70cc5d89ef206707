// The six finish operations against each advertisement outcome.
#include "CoreFixture.h"
#include "core/GameSave.h"

namespace hh::test {
namespace {

using Outcome = Varno::SimulatedAdOutcome;

// Where the game goes after paying: back to the home UI, or straight into the same kind of round
// again with the home UI still hidden.
enum class After { Reentered, Restarted };

// One row of the payout table: the state before the finish operation, the advertisement's answer,
// and what must be true once it has settled.
struct PayoutCase {
    const char* name;
    void (*finish)(GameManager&);
    bool win;
    // Preset for SkipFailInterstitial; when true, a loss is paid without an interstitial first.
    bool skipFail;
    Outcome ads;
    // The balance at the end. Each case starts from an empty store, so it is also the amount paid.
    int gold;
    After after;
    bool interstitial;  // the fail interstitial was shown before paying
};

class PayoutTest : public CoreFixture, public testing::WithParamInterface<PayoutCase> {};

// Matches the whole recorded call, arguments included, unlike Count below, which looks for a part
// of a line.
bool Called(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

TEST_P(PayoutTest, PaysAndReturns) {
    const PayoutCase& c = GetParam();
    // The mode comes from the case's name: a name starting with "Race" runs a race. Renaming a row
    // can therefore change what it tests.
    bool race = std::string(c.name).rfind("Race", 0) == 0;
    // The stored level decides which mode opens, so it has to be set before the game is built.
    // Level 3 gives a race; the other cases keep the default level 1.
    if (race)
        PlayerPrefs::SetInt("LevelId", 3);
    Build();
    SetAds(c.ads);
    gm->InnerGameStart();
    // Drops what the start of the round recorded. Otherwise its own "round starts" could pass for
    // the restart checked below.
    calls.clear();
    gm->SetIsWin(c.win);
    gm->SkipFailInterstitial = c.skipFail;
    // The counters for all modes are set alike, so that rows differ only in what the table names.
    // Two found players, for instance, pay the 200 of the Seek row.
    gm->SeekFoundCount = 2;
    gm->RaceGrabTime = 2;
    settlement->raceCoins = 2;
    // Hidden by hand, so that finding it active afterwards proves the finish operation brought it
    // back.
    gm->MainUI->SetActive(false);

    c.finish(*gm);
    // Lets pending advertisements give their answer. Operations that wait for one have paid
    // nothing before this point.
    SettleAds();

    EXPECT_EQ(GameSave::GetGold(), c.gold);
    std::vector<std::string> events = Events();
    EXPECT_EQ(Count(events, "ad interstitial IV_Fail"), c.interstitial ? 1 : 0);
    if (c.after == After::Reentered) {
        EXPECT_TRUE(gm->MainUI->activeSelf());
    } else {
        EXPECT_FALSE(gm->MainUI->activeSelf());
        // A restart earned by watching an advertisement also leaves the flag set, so a later loss
        // shows no interstitial on top.
        EXPECT_TRUE(gm->SkipFailInterstitial);
        EXPECT_TRUE(Called(calls, race ? "OnPrepareStage" : "round starts"));
        if (race) {
            EXPECT_TRUE(Called(calls, "CloseReviveOffer"));
            EXPECT_FALSE(Called(calls, "RaceGameHide")) << "a second advertisement";
        } else {
            EXPECT_TRUE(Called(calls, "OnHunterAdCallback true"));
        }
    }
}

using GM = GameManager;
// Plain function pointers: the table holds no member-function pointers.
template <void (GameManager::*op)()>
void F(GameManager& g) {
    (g.*op)();
}
// Short names keep each row of the table readable.
constexpr auto E = Outcome::Earned;
constexpr auto C = Outcome::Closed;
constexpr auto U = Outcome::Unavailable;
constexpr auto RE = After::Reentered;
constexpr auto RS = After::Restarted;

// An earned reward raises a win: hide 300 to 1200, seek 200 to 300, race 400 to 800. Closed and
// unavailable both fall back to the plain amount. After a loss the reward buys a restart instead:
// hide still pays its 100, race pays 0 at that point. A loss without the reward pays the plain
// amount after the fail interstitial, unless the skip flag is set.
INSTANTIATE_TEST_SUITE_P(
    Table, PayoutTest,
    testing::Values(
        PayoutCase{"HideWin", F<&GM::HideGameSettlementFinish>, true, false, E, 300, RE, false},
        PayoutCase{"HideLose", F<&GM::HideGameSettlementFinish>, false, false, E, 100, RE, true},
        PayoutCase{"HideLoseSkip", F<&GM::HideGameSettlementFinish>, false, true, E, 100, RE,
                   false},
        PayoutCase{"HideAdWinEarned", F<&GM::HideGameAdSettlementFinish>, true, false, E, 1200, RE,
                   false},
        PayoutCase{"HideAdWinClosed", F<&GM::HideGameAdSettlementFinish>, true, false, C, 300, RE,
                   false},
        PayoutCase{"HideAdWinNoAd", F<&GM::HideGameAdSettlementFinish>, true, false, U, 300, RE,
                   false},
        PayoutCase{"HideAdLoseEarned", F<&GM::HideGameAdSettlementFinish>, false, false, E, 100, RS,
                   false},
        PayoutCase{"HideAdLoseClosed", F<&GM::HideGameAdSettlementFinish>, false, false, C, 100, RE,
                   true},
        PayoutCase{"HideAdLoseNoAd", F<&GM::HideGameAdSettlementFinish>, false, false, U, 100, RE,
                   true},
        PayoutCase{"Seek", F<&GM::SeekGameSettlementFinish>, true, false, E, 200, RE, false},
        PayoutCase{"SeekAdEarned", F<&GM::SeekGameAdSettlementFinish>, true, false, E, 300, RE,
                   false},
        PayoutCase{"SeekAdClosed", F<&GM::SeekGameAdSettlementFinish>, true, false, C, 200, RE,
                   false},
        PayoutCase{"SeekAdNoAd", F<&GM::SeekGameAdSettlementFinish>, true, false, U, 200, RE,
                   false},
        PayoutCase{"RaceWin", F<&GM::RaceGameSettlementFinish>, true, false, E, 400, RE, false},
        PayoutCase{"RaceLose", F<&GM::RaceGameSettlementFinish>, false, false, E, 200, RE, true},
        PayoutCase{"RaceLoseSkip", F<&GM::RaceGameSettlementFinish>, false, true, E, 200, RE,
                   false},
        PayoutCase{"RaceAdWinEarned", F<&GM::RaceGameAdSettlementFinish>, true, false, E, 800, RE,
                   false},
        PayoutCase{"RaceAdWinClosed", F<&GM::RaceGameAdSettlementFinish>, true, false, C, 400, RE,
                   false},
        PayoutCase{"RaceAdWinNoAd", F<&GM::RaceGameAdSettlementFinish>, true, false, U, 400, RE,
                   false},
        PayoutCase{"RaceAdLoseEarned", F<&GM::RaceGameAdSettlementFinish>, false, false, E, 0, RS,
                   false},
        PayoutCase{"RaceAdLoseClosed", F<&GM::RaceGameAdSettlementFinish>, false, false, C, 200, RE,
                   true},
        PayoutCase{"RaceAdLoseNoAd", F<&GM::RaceGameAdSettlementFinish>, false, false, U, 200, RE,
                   true}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return info.param.name; });

using InterstitialTest = CoreFixture;

TEST_F(InterstitialTest, ContinuationReReadsTheOutcome) {
    Build();
    gm->InnerGameStart();
    gm->SetIsWin(false);
    gm->HideGameSettlementFinish();  // lost: waits for the fail interstitial
    // Nothing is paid while the interstitial is up, so the amount is still open.
    EXPECT_EQ(GameSave::GetGold(), 0);
    gm->SetIsWin(true);  // the outcome changed while the interstitial showed
    SettleAds();
    // The win amount, not the 100 of the loss: the outcome is read when the interstitial ends and
    // not captured when it is requested.
    EXPECT_EQ(GameSave::GetGold(), 300);
}

TEST_F(InterstitialTest, EarnedFailRewardSkipsLaterInterstitials) {
    Build();
    gm->InnerGameStart();
    gm->SetIsWin(false);
    gm->HideGameAdSettlementFinish();
    SettleAds();
    EXPECT_TRUE(gm->SkipFailInterstitial);
    // The round restarted after the reward, so the loss is set again for the second finish.
    gm->SetIsWin(false);
    gm->HideGameSettlementFinish();
    // 100 from the first loss and 100 from the second. There is no SettleAds after the second
    // call, so a payout still waiting for an interstitial would leave 100 here.
    EXPECT_EQ(GameSave::GetGold(), 200);  // paid at once, no interstitial
}

// ---- A publisher that misbehaves, and a result left unpaid ----

using MisbehavingPayoutTest = CoreFixture;

// The reward and the "could not be shown" answer for one request pay the reward only.
TEST_F(MisbehavingPayoutTest, BothAnswersPayTheMultipliedWinOnce) {
    Build();
    gm->InnerGameStart();
    publisher->SetFault(Varno::SimulatedFault::Both);
    log.Expect("answered \"not shown\" after it had ended (earned)");
    gm->HideGameAdSettlementFinish();
    SettleAds();
    // Paying both answers would give 1200 + 300 = 1500.
    EXPECT_EQ(GameSave::GetGold(), 1200);
    // Counts the gold lines as well, so a payout split into two writes would not pass on the total
    // alone.
    EXPECT_EQ(Count(Events(), "gold +"), 1);
}

// The player gives up on an advertisement that does not answer and takes the plain payout; the
// reward that arrives in the next level pays nothing.
TEST_F(MisbehavingPayoutTest, ARewardAfterThePlainButtonPaysNothing) {
    PlayerPrefs::SetInt("LevelId", 3);
    Build();
    gm->InnerGameStart();
    gm->RaceGrabTime = 2;
    settlement->raceCoins = 2;
    // With no answer coming, SettleAds below leaves the request open, and the plain button is
    // pressed while it is still pending.
    publisher->SetFault(Varno::SimulatedFault::Never);
    gm->RaceGameAdSettlementFinish();
    SettleAds();
    gm->RaceGameSettlementFinish();
    EXPECT_EQ(GameSave::GetGold(), 400);
    log.Expect("The rewarded advertisement RV_SuccessMore answered \"earned\" after it had ended");
    // Delivers the late reward by hand. The request has ended by then, so it is logged and
    // dropped.
    publisher->SendReward(true);
    SettleAds();
    RunSeconds(40);  // long past the request's timeout
    // Paying the late reward on top would add the 800 of a rewarded race win.
    EXPECT_EQ(GameSave::GetGold(), 400);
    EXPECT_TRUE(gm->MainUI->activeSelf());
}

// A player who quits on the result card is paid its plain payout at the next start; a button
// that pays settles it.
TEST_F(MisbehavingPayoutTest, WhatALevelOwesIsPaidOnce) {
    // Stored before Build, because the debt is paid while the game starts up. The key is then
    // removed, so another start cannot pay it again.
    PlayerPrefs::SetInt("OwedGold", 300);
    Build();
    EXPECT_EQ(GameSave::GetGold(), 300);
    EXPECT_FALSE(PlayerPrefs::HasKey("OwedGold"));

    gm->InnerGameStart();
    // The same 200 that two found players pay. The button must pay it and clear the debt, giving
    // 300 + 200 = 500; counting both would give 700.
    GameSave::SetOwedGold(200);
    gm->SeekFoundCount = 2;
    gm->SeekGameSettlementFinish();
    EXPECT_EQ(GameSave::GetGold(), 500);
    EXPECT_EQ(GameSave::GetOwedGold(), 0);
}

}  // namespace
}  // namespace hh::test
