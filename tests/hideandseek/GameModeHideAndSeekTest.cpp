// A round from set-up to the hide phase: the arrow's spin and stop, the hunter offer, the
// ghost figure, the prop assignment, the NPCs walking off and the player's hide countdown.
#include <cmath>
#include <set>
#include <string>

#include "RoundFixture.h"
#include "core/HeadPanel.h"
#include "hideandseek/CharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/RectTransform.h"

namespace hh::test {
namespace {

// Degrees between where the arrow points (its -right) and the character.
float ArrowOffTarget(const GameObject& arrow, const GameCharacter& c) {
    glm::vec3 d = c.transform().position() - arrow.transform().position();
    // The height difference is dropped, so the angle compares headings only.
    d.y = 0.f;
    return MathUtil::Angle(d, -arrow.transform().right());
}

// ---- Set-up ----

struct SkinCase {
    // The index read from the save and the one set-up must settle on. With three skins 0 to 2 are
    // kept, and an index on either side of that range falls back to 0.
    int stored;
    int used;
};

class RoundSetUpTest : public RoundFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(RoundSetUpTest, PreparesTheCircleTheGhostOfTheStoredSkinAndTheCharacters) {
    Build({.storedSkin = GetParam().stored, .skins = 3});
    showModels[1]->SetActive(true);  // left over from an earlier round
    StartRound();

    size_t used = static_cast<size_t>(GetParam().used);
    EXPECT_EQ(mode->m_Ghost.TryGet(), showModels[used]);
    EXPECT_EQ(mode->m_SelectionGhost.TryGet(), ghosts[used]);
    for (size_t s = 0; s < ghosts.size(); ++s) {
        // The figures and ghosts are all off at the start, those of the skin in use included. The
        // one switched on above shows that set-up clears the other skins as well.
        EXPECT_FALSE(showModels[s]->activeSelf()) << s;
        EXPECT_FALSE(ghosts[s]->gameObject().activeSelf()) << s;
    }
    EXPECT_FLOAT_EQ(ghosts[used]->GetComponent<NavMeshAgent>()->speed, kBossSpeed);

    EXPECT_TRUE(circle->activeSelf());
    EXPECT_EQ(root->transform().position(), circle->transform().position());
    for (GameCharacter* c : characters) {
        EXPECT_EQ(c->transform().localScale(), glm::vec3(0.8f)) << c->name();
        EXPECT_FLOAT_EQ(c->GetComponent<NavMeshAgent>()->speed, kPlayerSpeed);
        EXPECT_EQ(c->m_IsPlayer, c == &Player()) << c->name();
    }
    EXPECT_FALSE(hideSettingObject->activeSelf());
    EXPECT_FALSE(seekSettingObject->activeSelf());
    EXPECT_EQ(mode->m_LookAroundPos, glm::vec3(0.f, 0.f, -5.f));
    EXPECT_EQ(Stage(), HideStage::RandomChoose);
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "转盘"), 1);
}

INSTANTIATE_TEST_SUITE_P(Skins, RoundSetUpTest,
                         ::testing::Values(SkinCase{0, 0}, SkinCase{2, 2},
                                           SkinCase{3, 0},     // a skin this build lacks
                                           SkinCase{-1, 0}));  // a damaged save

// ---- The arrow ----

using RoleDrawTest = RoundFixture;

TEST_F(RoleDrawTest, TheArrowStopsInTheFirstFramePastFiveSecondsAndTheSoundFollows) {
    Build();
    GameCharacter& npc = *characters[2];
    // The aim is prepared before StartRound, because the arrow begins to turn with the round and
    // stops by time, not by target.
    AimArrowAt(npc);
    StartRound();
    double start = Now();
    double stopped = -1.0;
    float lastYaw = arrow->transform().localEulerAngles().y;
    int turningFrames = 0;
    // The offer is switched on by hand so that there is something to see leaving the screen when
    // the arrow stops.
    gm->BeTheHunterUI->SetActive(true);
    bool offerShownAfterStop = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            float yaw = arrow->transform().localEulerAngles().y;
            // A turning arrow moves by 200 / 60, about 3.3 degrees, in a frame, so plain
            // inequality is enough to tell a turning frame from a still one.
            if (yaw != lastYaw)
                ++turningFrames;
            lastYaw = yaw;
            if (stopped < 0.0 && mode->m_ArrowStopped)
                stopped = Now();
            // The hunter offer leaves the screen in the frame the arrow stops.
            offerShownAfterStop |= mode->m_ArrowStopped && gm->BeTheHunterUI->activeSelf();
            return Stage() == HideStage::Hide;
        },
        10.0));
    EXPECT_FALSE(offerShownAfterStop);
    EXPECT_GE(stopped - start, 5.0 - 1e-6);
    // Taking off one frame gives the time of the frame before, which must still be short of five
    // seconds. Together with the line above this pins the stop to the first frame that reaches the
    // limit.
    EXPECT_LT(stopped - start - kDt, 5.0 - 1e-6);
    // Five seconds are 300 frames at 60 a second, and the frame that stops the arrow does not turn
    // it, which leaves 299.
    EXPECT_EQ(turningFrames, 299);  // 200 degrees a second while the spin lasts
    EXPECT_EQ(mode->m_ChosenCharacter.TryGet(), &npc.gameObject());
    // Five characters round the circle have 72 degrees each, 36 to either side, so a smaller angle
    // means that the arrow points at this one and not at a neighbour.
    EXPECT_LT(ArrowOffTarget(*arrow, npc), 36.f);
    EXPECT_EQ(selection->transform().parent(), &npc.transform());
    EXPECT_EQ(selection->transform().localPosition(), glm::vec3(0.f));

    std::optional<double> sound = FirstOneShotTime("变身");
    ASSERT_TRUE(sound.has_value());
    EXPECT_GE(*sound - stopped, 1.3 - 1e-6);
    EXPECT_LT(*sound - stopped - kDt, 1.3 - 1e-6);
    EXPECT_EQ(OneShots("变身"), 1);
}

// The player's label shows over its figure from the role draw on and stays through the hide
// phase, so the player never loses themselves among the props; a player who becomes the ghost
// has no figure left to mark.
TEST_F(RoleDrawTest, ThePlayersLabelShowsOverItsFigureThroughTheHidePhase) {
    Build();
    AimArrowAt(*characters[2]);
    StartRound();
    RunSeconds(0.5);
    ASSERT_TRUE(hideTip->activeSelf());
    auto* rect = hideTip->GetComponent<RectTransform>();
    const glm::vec3 anchor = Player().m_HideTipTrans->position();
    // The conversion to vec2 drops the depth that WorldToScreenPoint returns as its third
    // component; the label is compared in pixels, to within one.
    const glm::vec2 expected = glm::vec2(Camera::main()->WorldToScreenPoint(anchor));
    EXPECT_NEAR(glm::distance(rect->ScreenPivot(), expected), 0.f, 1.f);
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Hide; }, 10.0));
    RunSeconds(2.0);
    EXPECT_TRUE(hideTip->activeSelf());
}

TEST_F(RoleDrawTest, APlayerWhoBecomesTheGhostLosesTheLabel) {
    Build();
    AimArrowAt(Player());
    StartRound();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::SeekCountDown; }, 10.0));
    EXPECT_FALSE(hideTip->activeSelf());
}

TEST_F(RoleDrawTest, TheArrowPulsesWhenItStops) {
    Build();
    AimArrowAt(*characters[1]);
    StartRound();
    ASSERT_TRUE(RunUntil([&] { return mode->m_ArrowStopped; }, 6.0));
    // The pulse is sampled at three points: at its peak of 1.25 after 0.3 seconds, on the way back
    // at 0.8, and at exactly 1 by 1.3, the moment the transformation is due.
    RunSeconds(0.3);
    EXPECT_NEAR(arrow->transform().localScale().x, 1.25f, 1e-3);
    RunSeconds(0.5);
    EXPECT_GT(arrow->transform().localScale().x, 1.f);
    RunSeconds(0.5);
    EXPECT_EQ(arrow->transform().localScale(), glm::vec3(1.f));
}

TEST_F(RoleDrawTest, ARoundLeftForTheHomeScreenDuringThePulseGoesNoFurther) {
    Build();
    AimArrowAt(*characters[1]);
    StartRound();
    ASSERT_TRUE(RunUntil([&] { return mode->m_ArrowStopped; }, 6.0));
    gm->GameEnter();
    // The transformation would come 1.3 seconds after the stop, so three seconds are enough to
    // show that leaving the round has cancelled it.
    RunSeconds(3.0);
    EXPECT_FALSE(FirstOneShotTime("变身").has_value());
    EXPECT_EQ(Stage(), HideStage::RandomChoose);
    EXPECT_TRUE(characters[1]->gameObject().activeSelf());
    for (GameCharacter* c : characters)
        EXPECT_FALSE(c->m_HideObj) << c->name();
}

TEST_F(RoleDrawTest, TheChosenCharacterTurnsIntoTheGhostFigure) {
    Build();
    GameCharacter& npc = *characters[3];
    // The place and facing are read before the round starts; the figure must take over exactly
    // these local values when the character is switched off.
    glm::vec3 where = npc.transform().localPosition();
    glm::quat facing = npc.transform().localRotation();
    AimArrowAt(npc);
    StartRound();
    ASSERT_TRUE(RunUntil([&] { return FirstOneShotTime("变身").has_value(); }, 8.0));
    GameObject& figure = *showModels[0];
    EXPECT_FALSE(npc.gameObject().activeSelf());
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_EQ(figure.transform().localPosition(), where);
    EXPECT_EQ(figure.transform().localRotation(), facing);
    EXPECT_LT(figure.transform().localScale().x, 0.2f);  // grows from 0.1
    EXPECT_TRUE(ghostSpawnCamera->gameObject().activeSelf());
    EXPECT_TRUE(arrow->activeSelf());

    // The sound, the swap and the start of the growth share a frame, so the clock read here also
    // times the growth. With the 1.3 seconds before it, the hide phase begins 1.8 seconds after
    // the arrow stops.
    double grown = Now();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Hide; }, 1.0));
    EXPECT_NEAR(Now() - grown, 0.5, kDt + 1e-6);
    EXPECT_EQ(figure.transform().localScale(), glm::vec3(1.f));
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(enterSkin->activeSelf());
    EXPECT_FALSE(gm->BeTheHunterUI->activeSelf());
}

// ---- The hunter offer ----

using HunterOfferTest = RoundFixture;

TEST_F(HunterOfferTest, APendingOfferFreezesTheArrowAndAnEarnedOneSpinsOnToThePlayer) {
    Build();
    AimArrowAt(*characters[2]);
    StartRound();
    EXPECT_TRUE(gm->BeTheHunterUI->activeSelf());
    RunSeconds(2.0);
    // The publisher holds its answer back until ReleaseAnswers, which lets the test decide how
    // long the advertisement stays up.
    mode->BeTheHunter();
    EXPECT_TRUE(gm->IsInBackground);
    glm::quat frozen = arrow->transform().localRotation();
    RunSeconds(6.0);  // past the five seconds, but the advertisement is still showing
    EXPECT_EQ(arrow->transform().localRotation(), frozen);
    EXPECT_FALSE(mode->m_ArrowStopped);
    EXPECT_EQ(Stage(), HideStage::RandomChoose);
    // The arrow must not be on the player already, or the further spin checked below would prove
    // nothing.
    ASSERT_NE(mode->m_ChosenCharacter.TryGet(), &Player().gameObject());

    publisher->ReleaseAnswers();
    double reachedPlayer = -1.0;
    double stopped = -1.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A cleared flag alone is not enough, since it is clear while the answer is still
            // pending too. Only with the game out of the background does it mean that the arrow
            // has come round to the player.
            if (reachedPlayer < 0.0 && !mode->m_SpinUntilPlayer && !gm->IsInBackground)
                reachedPlayer = Now();
            if (stopped < 0.0 && mode->m_ArrowStopped)
                stopped = Now();
            return stopped >= 0.0;
        },
        5.0));
    EXPECT_NEAR(stopped - reachedPlayer, kDt, 1e-6);  // the next frame
    EXPECT_EQ(mode->m_ChosenCharacter.TryGet(), &Player().gameObject());
    EXPECT_LT(ArrowOffTarget(*arrow, Player()), 36.f);
    EXPECT_NE(arrow->transform().localRotation(), frozen);
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::SeekCountDown; }, 3.0));
}

TEST_F(HunterOfferTest, TheRoleBoughtAfterALostRoundSendsTheNextArrowStraightToThePlayer) {
    // One prop per character and every NPC safe: the ghost's first pick is the player.
    Build({.props = kCharacters, .zones = Zones::Matching});
    RunToRoleChosen(*characters[1]);
    RunToNpcsHidden();
    RunToGhostAppear();
    RunSearchToEnd();
    ASSERT_EQ(settlement->shown, (std::vector<std::string>{"hide lose"}));

    gm->HideGameAdSettlementFinish();  // the hunter offer of the lost round
    publisher->ReleaseAnswers();
    // The answer to the offer starts the next round by itself; the test does not call StartRound
    // for it.
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::RandomChoose; }, 1.0));
    double started = Now();
    ASSERT_TRUE(RunUntil([&] { return mode->m_ArrowStopped; }, 5.0));
    // Going straight to the player takes one full turn at most, 360 / 200 = 1.8 seconds at the
    // usual speed, with a tenth of a second to spare. An ordinary spin of five seconds would miss
    // this limit.
    EXPECT_LT(Now() - started, 360.f / mode->m_RotateSpeed + 0.1);  // no five-second spin
    EXPECT_EQ(mode->m_ChosenCharacter.TryGet(), &Player().gameObject());
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::SeekCountDown; }, 3.0));
}

struct OfferCase {
    const char* name;
    Varno::SimulatedAdOutcome outcome;
};

class UnrewardedOfferTest : public RoundFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UnrewardedOfferTest, RestartsTheFiveSecondSpinWhenTheAnswerComes) {
    Build();
    publisher->SetRewardedOutcome(GetParam().outcome);
    AimArrowAt(*characters[1]);
    StartRound();
    RunSeconds(3.0);
    mode->BeTheHunter();
    RunSeconds(4.0);
    publisher->ReleaseAnswers();
    double answered = -1.0;
    double stopped = -1.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (answered < 0.0 && !gm->IsInBackground)
                answered = Now();
            if (stopped < 0.0 && mode->m_ArrowStopped)
                stopped = Now();
            return stopped >= 0.0;
        },
        8.0));
    EXPECT_FALSE(mode->m_SpinUntilPlayer);
    // The offer was taken three seconds into the spin, so merely resuming it would stop the arrow
    // two seconds after the answer. A full five seconds shows that the spin time starts again from
    // zero.
    EXPECT_GE(stopped - answered, 5.0 - 1e-6);
    EXPECT_LT(stopped - answered - kDt, 5.0 - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UnrewardedOfferTest,
                         ::testing::Values(OfferCase{"closed", Varno::SimulatedAdOutcome::Closed},
                                           OfferCase{"unavailable",
                                                     Varno::SimulatedAdOutcome::Unavailable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterOfferTest, AnOfferAfterTheArrowStoppedDoesNothing) {
    Build();
    AimArrowAt(*characters[4]);
    StartRound();
    ASSERT_TRUE(RunUntil([&] { return mode->m_ArrowStopped; }, 6.0));
    // The number of calls is compared before and after, so a late offer must not even ask the
    // publisher for an advertisement.
    size_t callsBefore = publisher->Calls().size();
    mode->BeTheHunter();
    EXPECT_FALSE(gm->IsInBackground);
    EXPECT_EQ(publisher->Calls().size(), callsBefore);
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::Hide; }, 2.0));
    EXPECT_EQ(mode->m_ChosenCharacter.TryGet(), &characters[4]->gameObject());
}

// ---- Props ----

using PropAssignmentTest = RoundFixture;

// Being a set, the result folds a prop given twice into one entry, and any number of characters
// without a prop into a single nullptr. Its size equals the number of characters only if no two
// share an entry.
std::set<HideObject*> AssignedProps(const std::vector<GameCharacter*>& characters) {
    std::set<HideObject*> out;
    for (GameCharacter* c : characters)
        out.insert(c->m_HideObj.TryGet());
    return out;
}

TEST_F(PropAssignmentTest, EveryCharacterGetsItsOwnPropOutlinedYellow) {
    Build();
    RunToRoleChosen(*characters[1]);
    std::set<HideObject*> given = AssignedProps(characters);
    EXPECT_EQ(given.size(), characters.size());
    // The size alone does not settle it: four props and one character without any would also make
    // five entries.
    EXPECT_EQ(given.count(nullptr), 0u);
    for (GameCharacter* c : characters) {
        HideObject& prop = *c->m_HideObj;
        EXPECT_EQ(prop.GetCharacter(), c);
        EXPECT_EQ(prop.transform().parent(), &c->transform());
        EXPECT_EQ(Look(prop), "Yellow_Crate");
    }
    for (HideObject* p : props) {
        if (given.count(p) == 0) {
            EXPECT_EQ(p->GetCharacter(), nullptr);
            // Spare props stay under the room, whereas an assigned one is moved under its
            // character and travels with it.
            EXPECT_EQ(p->transform().parent(), &room->transform());
        }
    }
}

TEST_F(PropAssignmentTest, TheTutorialGivesThePlayerTheFirstProp) {
    Build({.tutorialDone = false});
    RunToRoleChosen(*characters[2]);
    EXPECT_EQ(Player().m_HideObj.TryGet(), props[0]);
    EXPECT_EQ(AssignedProps(characters).size(), characters.size());
}

// One draw of the props: a seed, the size of the room's prop list, the tutorial flag.
struct PropDraw {
    int seed;
    int props;
    bool tutorialDone = true;
};

class PropDrawTest : public RoundFixture, public ::testing::WithParamInterface<PropDraw> {};

TEST_P(PropDrawTest, TheLastPropOfTheListNeverGoesToAnyoneWhileTwoOrMoreRemain) {
    const PropDraw& draw = GetParam();
    Build({.props = draw.props, .tutorialDone = draw.tutorialDone});
    // The seed is set after Build, so random numbers used while building cannot shift the draw,
    // and before the roles are chosen, which is when the props are given out.
    Random::InitState(draw.seed);
    // The index runs from 1 to 4, so the draw makes an NPC the ghost: seed 8 gives characters[1],
    // seed 11 gives characters[4].
    RunToRoleChosen(*characters[1 + draw.seed % 4]);
    std::set<HideObject*> given = AssignedProps(characters);
    EXPECT_EQ(given.count(nullptr), 0u);
    // With ten or six props the last one is still in the list when all five characters are served.
    // With five, four draws leave it as the only one, and the fifth character has to take it.
    if (draw.props > kCharacters) {
        EXPECT_EQ(given.count(props.back()), 0u);
    } else {
        // One prop per character: the last character is left with the last prop.
        EXPECT_EQ(characters.back()->m_HideObj.TryGet(), props.back());
    }
    if (draw.props == kCharacters + 1) {
        // One spare: every prop but the last is drawn.
        std::set<HideObject*> others(props.begin(), props.end() - 1);
        EXPECT_EQ(given, others);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PropDrawTest,
                         ::testing::Values(PropDraw{1, 10}, PropDraw{2, 10}, PropDraw{5, 10},
                                           PropDraw{8, 10}, PropDraw{3, 6}, PropDraw{6, 6},
                                           PropDraw{3, 5}, PropDraw{11, 5}, PropDraw{3, 5, false},
                                           PropDraw{11, 5, false}));

TEST_F(PropAssignmentTest, ACharacterLeftWithoutAPropStaysItself) {
    Build({.props = 3});
    RunToRoleChosen(*characters[1]);
    int without = 0;
    for (GameCharacter* c : characters)
        without += c->m_HideObj ? 0 : 1;
    // Five characters and three props leave two without. m_HideObj is then empty, so it is tested
    // before it is used.
    EXPECT_EQ(without, kCharacters - 3);
    RunSeconds(3.0);
    int checked = 0;
    for (GameCharacter* c : Npcs()) {
        // The chosen character may be one of the two; it is inactive as the ghost figure and says
        // nothing about how a hider without a prop looks.
        if (!c->m_HideObj && c->gameObject().activeSelf()) {
            EXPECT_TRUE(c->m_BodyRenderer->enabled()) << c->name();
            ++checked;
        }
    }
    // Without this check the loop could pass without having looked at a single character.
    EXPECT_GT(checked, 0);
}

// ---- The hide phase ----

using HidePhaseTest = RoundFixture;

TEST_F(HidePhaseTest, StartsWithItsMusicAndHandsThePlayerTheStickAfterOneSecond) {
    Build();
    GameCharacter& ghostNpc = *characters[2];
    RunToRoleChosen(ghostNpc);
    EXPECT_TRUE(hideSettingObject->activeSelf());
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "躲藏阶段BGM"), 1);
    EXPECT_TRUE(gm->HideUI->activeSelf());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(showModels[0]->activeSelf());

    // For the first second the ghost figure stays in view and the stick is hidden. Then, in one
    // step, the effect replaces the figure and the player gets both the camera and the stick.
    RunSeconds(1.0);
    EXPECT_FALSE(showModels[0]->activeSelf());
    EXPECT_TRUE(disappearEffect->activeSelf());
    EXPECT_EQ(disappearEffect->transform().localPosition(), ghostNpc.transform().localPosition());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(playerCamera->gameObject().activeSelf());
    EXPECT_EQ(playerCamera->follow(), &Player().transform());
    EXPECT_EQ(playerCamera->lookAt(), &Player().transform());
    EXPECT_TRUE(gm->HideUI->activeSelf());  // no tutorial prompt: the panels stay
}

TEST_F(HidePhaseTest, NpcsWalkToTheirPropsPlacesAndShowAsPropsWhenTheyStop) {
    Build();
    GameCharacter& ghostNpc = *characters[3];
    RunToRoleChosen(ghostNpc);
    RunToNpcsWalking();
    Run(5);
    for (GameCharacter* c : Npcs()) {
        // The chosen character is left out: it is inactive and has no path, as the checks after
        // the loop state.
        if (c == &ghostNpc)
            continue;
        EXPECT_TRUE(c->IsMoving()) << c->name();
        // A character shows either its body or its prop. While it walks the body is drawn and the
        // prop is off; when it stops the two change places.
        EXPECT_FALSE(c->m_HideObj->gameObject().activeSelf()) << c->name();
        EXPECT_TRUE(c->m_BodyRenderer->enabled()) << c->name();
    }
    EXPECT_FALSE(ghostNpc.gameObject().activeSelf());
    EXPECT_FALSE(ghostNpc.m_Agent->hasPath());
    EXPECT_TRUE(ShownAsProp(Player()));  // the player stands still until it moves

    RunToNpcsHidden();
    for (GameCharacter* c : Npcs()) {
        if (c != &ghostNpc) {
            EXPECT_TRUE(ShownAsProp(*c)) << c->name();
        }
    }
    EXPECT_EQ(Stage(), HideStage::Hide);
}

TEST_F(HidePhaseTest, TheCountdownShowsTheWholeSecondsLeftAndEndsTheHidePhaseOnce) {
    Build();
    RunToRoleChosen(*characters[1]);
    double hideStart = mode->m_HideStartTime;
    EXPECT_NEAR(hideStart, Now(), 1e-4);  // set in the frame the stage began
    struct Row {
        int frame;  // frames after the start of the hide phase
        const char* shown;
    };
    // The display drops the fraction of the time left out of 50 seconds. Frame 1 leaves 49.98 and
    // shows 49, frame 60 leaves exactly 49, frame 61 leaves 48.98 and shows 48; frame 2941 leaves
    // 0.98 and shows 0. The rows must be in rising order, because time only runs forward.
    for (Row row : {Row{1, "49"}, Row{60, "49"}, Row{61, "48"}, Row{1500, "25"},
                    Row{1500 + 1, "24"}, Row{2940 + 1, "0"}, Row{2999, "0"}}) {
        // The small allowance keeps rounding in the summed frame times from pushing a row one
        // frame late, where the text may already have changed.
        RunUntil([&] { return Now() - hideStart >= row.frame * kDt - 1e-6; }, 60.0);
        EXPECT_EQ(HideTimeText(), row.shown) << "frame " << row.frame;
        EXPECT_EQ(Stage(), HideStage::Hide) << "frame " << row.frame;
    }
    // This is frame 3000, the fiftieth second, so the phase lasts one frame past the last row.
    Run(1);
    EXPECT_EQ(Stage(), HideStage::GhostAppear);
    EXPECT_FALSE(gm->HideUI->activeSelf());
    // The stages are counted after three more seconds, so that an expired countdown firing again
    // in later frames would be caught.
    RunSeconds(3.0);
    std::vector<std::string> stages = Stages();
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "GhostAppear"), 1);
}

TEST_F(HidePhaseTest, CallingOnHideReadyEarlyEndsTheHidePhaseAtOnce) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunSeconds(5.0);
    mode->OnHideReady();
    EXPECT_EQ(Stage(), HideStage::GhostAppear);
    // The wait runs past the point where the countdown would have ended by itself, 45 seconds
    // after this call, and that must not bring the ghost a second time.
    RunSeconds(50.0);
    std::vector<std::string> stages = Stages();
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "GhostAppear"), 1);
}

TEST_F(HidePhaseTest, ReadyInTheFirstSecondLeavesTheViewAndTheStickToTheGhost) {
    Build();
    GameCharacter& ghostNpc = *characters[2];
    RunToRoleChosen(ghostNpc);
    RunSeconds(0.5);
    mode->OnHideReady();
    // The handover due one second into the phase falls within this wait. Its first half, taking
    // away the figure, must still happen, while the camera and the stick must no longer go to the
    // player.
    RunSeconds(3.0);
    EXPECT_FALSE(showModels[0]->activeSelf());  // the figure still makes way for the ghost
    EXPECT_TRUE(disappearEffect->activeSelf());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_FALSE(playerCamera->gameObject().activeSelf());
    auto* brain = Camera::main()->GetComponent<CameraBrain>();
    // The brain is asked which camera it really uses, since an active camera object need not be
    // the one on screen.
    EXPECT_EQ(brain->liveCamera(), ghostCamera);
    for (GameCharacter* c : Npcs()) {
        if (c != &ghostNpc) {
            EXPECT_FALSE(c->IsMoving()) << c->name();
        }
    }
}

TEST_F(HidePhaseTest,
       InTheTutorialTheDragPromptHidesTheHidePanelKeepsTheCountdownAndTheFirstTouchDismissesIt) {
    Build({.tutorialDone = false});
    RunToRoleChosen(*characters[1]);
    EXPECT_FALSE(gm->HideUI->activeSelf());  // the hide panel waits for the tutorial
    RunSeconds(1.0);
    EXPECT_TRUE(guideStartPanel->activeSelf());
    EXPECT_TRUE(guide->m_GuidePanel->activeSelf());
    // The countdown stays in sight under the prompt.
    EXPECT_TRUE(gm->HeadUI->gameObject().activeSelf());
    RunToNpcsWalking();  // the prompt on screen does not hold the NPCs back

    TouchDown();
    EXPECT_FALSE(guide->m_GuidePanel->activeSelf());
    // Finished tutorial stages are bits in one integer, so one is tested with a mask and the
    // others do not matter.
    EXPECT_NE(guide->m_DoneStages & static_cast<int>(GuideStage::StartDrag), 0);
    TouchUp();
    RunSeconds(5.0);
    EXPECT_TRUE(scene->FindByPath("UI/Head/TimePanel")->activeInHierarchy());
    // At least six seconds have gone by, one before the prompt and five after the touch, so 44 is
    // the most that can be left.
    EXPECT_LT(std::stoi(HideTimeText()), 45);  // still counting down after the prompt

    RunToGhostAppear(true);  // the end of the first hide phase completes the tutorial
    EXPECT_TRUE(guide->m_IsFinshed);
    // The progress must have reached the saved preferences and not only the running guide. The
    // default of 0 makes a missing entry fail the check.
    EXPECT_NE(PlayerPrefs::GetInt("Guidestage", 0) & static_cast<int>(GuideStage::BeginHide), 0);
}

// ---- The player's walk ----

using PlayerWalkTest = RoundFixture;

TEST_F(PlayerWalkTest, TheStickWalksThePlayerAlongTheViewAndLettingGoStopsItAsItsProp) {
    Build();
    RunToRoleChosen(*characters[2]);
    // The stick appears one second into the hide phase, and the extra tenth puts the test clearly
    // past that.
    RunSeconds(1.1);
    NavMeshAgent& agent = *Player().m_Agent;
    glm::vec3 before = Player().transform().position();

    TouchDown();
    DragTo(kStickTouch + glm::vec2(0.f, 50.f));  // straight up: away from the camera
    Run(3);
    glm::vec3 at = Player().transform().position();
    glm::vec3 ahead = agent.destination() - at;
    EXPECT_GT(ahead.z, 1.0f);
    EXPECT_LT(std::abs(ahead.x), 0.1f);
    // The destination is kept at most 1.25 units ahead of the player and moves along with it. That
    // lead also bounds how far the player walks on after the stick is let go, which is checked
    // below.
    EXPECT_LE(glm::length(glm::vec2(ahead.x, ahead.z)), 1.25f + 0.05f);
    EXPECT_FLOAT_EQ(Player().GetComponent<Animator>()->GetFloat("MoveSpeed"), 10.f);

    Run(30);
    EXPECT_GT(Player().transform().position().z, before.z + 1.f);
    EXPECT_FALSE(ShownAsProp(Player()));  // walking: itself
    glm::vec3 released = Player().transform().position();
    TouchUp();
    ASSERT_TRUE(RunUntil([&] { return !agent.hasPath(); }, 3.0));
    glm::vec3 stop = Player().transform().position();
    EXPECT_LE(glm::distance(stop, released), 1.25f + 0.1f);
    // The player turns back into its prop once the path is gone, so one more frame is run to let
    // the change of shape take effect.
    Run(1);
    EXPECT_TRUE(ShownAsProp(Player()));
}

TEST_F(PlayerWalkTest, ATinyDeflectionOrADisabledControlDoesNotMoveThePlayer) {
    Build();
    RunToRoleChosen(*characters[2]);
    RunSeconds(1.1);
    NavMeshAgent& agent = *Player().m_Agent;
    glm::vec3 before = Player().transform().position();

    TouchDown();
    DragTo(kStickTouch + glm::vec2(0.02f, 0.f));  // an input of length 0.0004
    Run(10);
    TouchUp();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FLOAT_EQ(Player().GetComponent<Animator>()->GetFloat("MoveSpeed"), 0.f);

    // Now the stick is pushed fully to the side, so the disabled control is the reason for
    // standing still and not the size of the input.
    Player().GetComponent<CharacterController>()->SetControlEnable(false);
    HoldStick({1.f, 0.f}, 20);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(glm::distance(Player().transform().position(), before), 0.05f);
    EXPECT_FLOAT_EQ(Player().GetComponent<Animator>()->GetFloat("MoveSpeed"), 0.f);
}

}  // namespace
}  // namespace hh::test
