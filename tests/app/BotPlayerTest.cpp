// The bot player on the shipped scene, through the input layer only: it ends a hunter round
// however the view starts, it gives up an offer whose advertisement failed (as a player does),
// and it plays the way from a lost race's "Race again" to the next race's result.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>

#include "GameSceneFixture.h"
#include "app/BotPlayer.h"
#include "core/GameSave.h"
#include "core/HideSetting.h"
#include "flow/GameManager.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideObject.h"
#include "platform/math/MathUtil.h"

namespace hh::test {
namespace {

using Varno::SimulatedAdOutcome;

constexpr int kEveryGuideStage = 31;  // all five tutorial stages done

class BotPlayerTest : public GameSceneFixture {
protected:
    // The game at the given level with both tutorials done, played by a bot.
    void StartAt(int level, const BotPlayer::Settings& settings) {
        GameSave::SetGuideStage(kEveryGuideStage);
        GameSave::SetRaceGuideDone();
        GameSave::AddLevelId(level - 1);
        Start();
        scene->AddSystem<BotPlayer>(settings);
    }

    // Plays frame by frame, the publisher answering at once, until done() holds (true) or the
    // seconds of game time have passed (false).
    bool PlayUntil(double seconds, const std::function<bool()>& done) {
        const double end = scene->clock().time + seconds;
        while (scene->clock().time < end) {
            publisher->ReleaseAnswers();
            Run(1);
            if (done())
                return true;
        }
        return false;
    }

    bool HideStageIs(HideStage stage) { return GameManager::Instance().HideStage() == stage; }
    bool RaceStageIs(RaceStage stage) { return GameManager::Instance().RaceStage() == stage; }

    static int Count(const std::string& event) {
        std::vector<std::string> events = Events();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // The ghost catches the player's racer: the revive offer opens.
    void CatchThePlayer() {
        GameManager& gm = GameManager::Instance();
        gm.SetIsWin(false);
        gm.SetRaceStage(RaceStage::WaitReply);
    }
};

// Turns the hunter so that its back is to every prop of the round, as at a spawn point that
// faces a wall; returns how far off the view the nearest prop then lies, in degrees.
float TurnAwayFromEveryProp() {
    GameManager& gm = GameManager::Instance();
    Transform& hunter = gm.HideAndSeek->m_SelectionGhost->transform();
    std::vector<glm::vec3> props;
    for (const Ref<HideObject>& prop : gm.SceneSetting.HideSetting_->m_OptionalObjs)
        if (prop->gameObject().activeInHierarchy())
            props.push_back(prop->transform().position());
    glm::vec3 centre(0.f);
    for (glm::vec3 p : props)
        centre += p / float(props.size());
    const glm::vec3 away = hunter.position() - centre;
    const float yaw = glm::degrees(std::atan2(away.x, away.z));
    glm::vec3 e = hunter.localEulerAngles();
    hunter.SetLocalEulerAngles({e.x, yaw, e.z});
    float nearest = 180.f;
    for (glm::vec3 p : props) {
        const glm::vec3 d = p - hunter.position();
        nearest = std::min(nearest,
                           std::abs(MathUtil::WrapAngle(glm::degrees(std::atan2(d.x, d.z)) - yaw)));
    }
    return nearest;
}

TEST_F(BotPlayerTest, HunterTurnsRoundToPropsBehindTheView) {
    BotPlayer::Settings settings;
    settings.hunterOfferChance = 1.0;  // bought: the round is a hunter round
    StartAt(2, settings);
    ASSERT_TRUE(PlayUntil(60, [&] { return HideStageIs(HideStage::SeekCountDown); }));
    ASSERT_GT(TurnAwayFromEveryProp(), 90.f) << "some prop is still in front of the view";
    EXPECT_TRUE(PlayUntil(120, [&] { return HideStageIs(HideStage::SeekSettlement); }));
    EXPECT_EQ(Count("stage HideStage MoveToSeek"), 3);
}

class BotPlayerFailedAdTest : public BotPlayerTest,
                              public testing::WithParamInterface<SimulatedAdOutcome> {
protected:
    std::string Answer() const {
        return GetParam() == SimulatedAdOutcome::Closed ? "closed" : "unavailable";
    }
};

// A failed revive advertisement brings the offer back with a fresh countdown; the bot asks
// once and then lets the race end, lost.
TEST_P(BotPlayerFailedAdTest, GivesUpTheReviveOffer) {
    BotPlayer::Settings settings;
    settings.reviveChance = 1.0;
    StartAt(3, settings);
    publisher->SetRewardedOutcome(GetParam());
    ASSERT_TRUE(PlayUntil(30, [&] { return RaceStageIs(RaceStage::Moving); }));
    CatchThePlayer();
    EXPECT_TRUE(PlayUntil(30, [&] { return RaceStageIs(RaceStage::Settlement); }));
    EXPECT_EQ(Count("ad rewarded RV_Revive " + Answer()), 1);
    EXPECT_TRUE(Shown("Canvas/SettlementUI/RaceLosePanel"));
}

// A failed hunter advertisement restarts the spin with the offer still on screen; the bot
// leaves it there and the round goes on.
TEST_P(BotPlayerFailedAdTest, GivesUpTheHunterOffer) {
    BotPlayer::Settings settings;
    settings.hunterOfferChance = 1.0;
    StartAt(2, settings);
    publisher->SetRewardedOutcome(GetParam());
    EXPECT_TRUE(PlayUntil(
        60, [&] { return HideStageIs(HideStage::Hide) || HideStageIs(HideStage::SeekCountDown); }));
    EXPECT_EQ(Count("ad rewarded RV_LevelHunter " + Answer()), 1);
}

INSTANTIATE_TEST_SUITE_P(ClosedOrUnavailable, BotPlayerFailedAdTest,
                         testing::Values(SimulatedAdOutcome::Closed,
                                         SimulatedAdOutcome::Unavailable),
                         [](const auto& info) {
                             return info.param == SimulatedAdOutcome::Closed ? "Closed"
                                                                             : "Unavailable";
                         });

// The lost race's advertisement button starts the race again at once, and that race too
// comes to its result card.
TEST_F(BotPlayerTest, RaceAgainAfterALostRaceEndsInAResult) {
    BotPlayer::Settings settings;
    settings.reviveChance = 0.0;
    settings.resultAdChance = 1.0;
    StartAt(3, settings);
    ASSERT_TRUE(PlayUntil(30, [&] { return RaceStageIs(RaceStage::Moving); }));
    CatchThePlayer();
    ASSERT_TRUE(PlayUntil(30, [&] { return RaceStageIs(RaceStage::Settlement); }));
    ASSERT_TRUE(PlayUntil(30, [&] { return RaceStageIs(RaceStage::Prepare); }));
    EXPECT_EQ(Count("ad rewarded RV_FailHunter earned"), 1);
    EXPECT_TRUE(PlayUntil(300, [&] { return RaceStageIs(RaceStage::Settlement); }));
    EXPECT_TRUE(Shown("Canvas/SettlementUI"));
}

}  // namespace
}  // namespace hh::test
