// The ghost's search after the hide phase: safe zones, the candidate lists, the three picks,
// winning and losing, the reset after the round, and rooms with too few props.
#include <algorithm>
#include <set>

#include "RoundFixture.h"
#include "core/SceneManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hh::test {
namespace {

// Plays rounds in which the arrow picks an NPC, so the player hides and the ghost searches. A test
// builds the room, chooses the ghost, lets the NPCs reach their places, perhaps moves the player
// into its zone, and then runs to the ghost's entry and through the search. Zones decide whether a
// hider is safe, and that decides which of the mode's two candidate lists its prop joins; the
// ghost draws on the unsafe list first. The end of the round clears props, owners and safety, so
// whatever a test compares afterwards is copied before RunSearchToEnd.
bool Contains(const std::vector<Ref<HideObject>>& list, const HideObject* prop) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<HideObject>& p) { return p.TryGet() == prop; });
}

class GhostSearchTest : public RoundFixture {
protected:
    // The position matters because the zones are set up by index; a prop that is not in the list
    // gives props.size().
    size_t IndexOf(const HideObject* prop) const {
        return static_cast<size_t>(std::find(props.begin(), props.end(), prop) - props.begin());
    }
    // Hiders: every character with a prop that is not the ghost.
    std::vector<GameCharacter*> Hiders() const {
        std::vector<GameCharacter*> out;
        for (GameCharacter* c : characters) {
            // A character left without a prop is no hider, and the chosen one is recognised by its
            // GameObject, since the mode stores that and not the character.
            if (c->m_HideObj && &c->gameObject() != mode->m_ChosenCharacter.TryGet())
                out.push_back(c);
        }
        return out;
    }
    // Either flag means that the ghost has reached its pick; eating is the one set when the player
    // is found.
    bool Grabbing() const { return ActingGhost().m_IsEating || ActingGhost().m_IsThrowing; }
    // The player steps into the zone of its own prop's place.
    void PlayerHidesAtItsPropsPlace() {
        // The player is placed there directly instead of walking. The prop's original position is
        // used because the prop itself is now attached to the character and moves with it. The
        // half second gives the zone time to notice the arrival.
        Player().transform().SetPosition(Player().m_HideObj->GetOriginalPos());
        RunSeconds(0.5);
    }
};

// ---- Safe zones ----

TEST_F(GhostSearchTest, AHiderIsSafeOnlyInAZoneThatListsItsProp) {
    Build({.zones = Zones::Mixed});
    RunToRoleChosen(*characters[2]);
    RunToNpcsHidden();
    RunSeconds(0.2);
    int safe = 0;
    int unsafe = 0;
    for (GameCharacter* c : Npcs()) {
        // The chosen character is inactive, having turned into the ghost figure, so it counts as
        // neither kind.
        if (!c->gameObject().activeSelf())
            continue;
        HideObject& prop = *c->m_HideObj;
        bool listed = IndexOf(&prop) % 2 == 0;  // odd zones list another prop
        EXPECT_EQ(prop.IsSafe(), listed) << c->name();
        EXPECT_EQ(Look(prop), listed ? "Green_Crate" : "Yellow_Crate") << c->name();
        (listed ? safe : unsafe) += 1;
    }
    // With hiders of one kind only, the loop above would pass while checking half of the rule, so
    // the test insists on both.
    ASSERT_GT(safe, 0) << "the seed should give both kinds of hider";
    ASSERT_GT(unsafe, 0) << "the seed should give both kinds of hider";
    EXPECT_FALSE(Player().m_HideObj->IsSafe());  // the player has not moved off the circle
}

TEST_F(GhostSearchTest, LeavingTheZoneMakesTheHiderUnsafeAgain) {
    Build({.zones = Zones::Matching});
    RunToRoleChosen(*characters[1]);
    RunToNpcsHidden();
    PlayerHidesAtItsPropsPlace();
    HideObject& prop = *Player().m_HideObj;
    ASSERT_TRUE(prop.IsSafe());
    HoldStick({0.f, -1.f}, 40);  // walks toward the camera, out of the zone
    RunSeconds(1.0);
    EXPECT_FALSE(prop.IsSafe());
    EXPECT_EQ(Look(prop), "Yellow_Crate");
}

// ---- The candidates and the picks ----

TEST_F(GhostSearchTest, TheGhostGoesForEmptyAndUnsafePropsFirstAndNeverForItsOwn) {
    Build({.zones = Zones::Mixed});
    GameCharacter& ghostNpc = *characters[2];
    RunToRoleChosen(ghostNpc);
    HideObject* own = ghostNpc.m_HideObj.TryGet();
    RunToNpcsHidden();
    RunSeconds(0.2);
    RunToGhostAppear();

    // Safety is recorded now, when the ghost has come and the lists are filled, because the reset
    // after the search makes all props unsafe again.
    std::set<const HideObject*> safe;
    for (GameCharacter* c : Hiders()) {
        EXPECT_FALSE(c->m_Agent->enabled()) << c->name() << " freezes when the ghost comes";
        if (c->m_HideObj->IsSafe())
            safe.insert(c->m_HideObj.TryGet());
    }
    ASSERT_FALSE(safe.empty());
    // The two lists must split the props between them with nothing left over but the ghost's own.
    // An empty prop is not in the safe set and so belongs to the unsafe list; the ghost's own
    // fails both conditions and must be in neither.
    for (HideObject* p : props) {
        bool isSafe = safe.count(p) != 0;
        EXPECT_EQ(Contains(mode->m_SafeTargets, p), isSafe && p != own) << p->name();
        EXPECT_EQ(Contains(mode->m_UnsafeTargets, p), !isSafe && p != own) << p->name();
    }

    std::vector<HideObject*> picks = RunSearchToEnd();
    ASSERT_FALSE(picks.empty());
    for (HideObject* p : picks) {
        EXPECT_NE(p, own);
        EXPECT_EQ(safe.count(p), 0u) << p->name() << " is safe but unsafe props were left";
    }
}

TEST_F(GhostSearchTest, AHiddenPlayerWinsAfterThreePicksOfEmptyProps) {
    Build({.zones = Zones::Matching});
    RunToRoleChosen(*characters[1]);
    RunToNpcsHidden();
    PlayerHidesAtItsPropsPlace();
    ASSERT_TRUE(Player().m_HideObj->IsSafe());
    // The set also holds the prop of the character that became the ghost, so the check below
    // covers that one too. It is filled before the search, since the reset cuts the links.
    std::set<HideObject*> hidden;
    for (GameCharacter* c : characters)
        hidden.insert(c->m_HideObj.TryGet());
    RunToGhostAppear();
    std::vector<HideObject*> picks = RunSearchToEnd();
    ASSERT_EQ(picks.size(), 3u);
    for (HideObject* p : picks)
        EXPECT_EQ(hidden.count(p), 0u) << p->name() << " had a hider in it";
    std::set<HideObject*> distinct(picks.begin(), picks.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_EQ(settlement->shown, (std::vector<std::string>{"hide win"}));
    EXPECT_EQ(OneShots("死亡1") + OneShots("死亡2"), 0);  // nobody was eaten
}

TEST_F(GhostSearchTest, APlayerFoundAtTheFirstPickLosesThreeSecondsAfterTheGhostArrives) {
    // One prop per character and every NPC safe: the player's prop is the only unsafe one.
    Build({.props = kCharacters, .zones = Zones::Matching});
    RunToRoleChosen(*characters[1]);
    // The pointer is kept because the settlement clears the player's link to its prop.
    HideObject* playersProp = Player().m_HideObj.TryGet();
    RunToNpcsHidden();
    RunToGhostAppear();
    ASSERT_TRUE(RunUntil([&] { return Grabbing(); }, 30.0));
    double grabbed = Now();
    EXPECT_EQ(ActingGhost().m_GrabTarget.TryGet(), &playersProp->gameObject());
    EXPECT_TRUE(ActingGhost().m_IsEating);
    EXPECT_FALSE(gm->IsWin());
    EXPECT_FALSE(hideTip->activeSelf());
    // The events are spread out: the player is eaten within a second of the grab, while the
    // settlement waits for the third second.
    RunSeconds(1.0);
    EXPECT_TRUE(Player().m_IsEaten);
    EXPECT_FALSE(playersProp->gameObject().activeSelf());

    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::HideSettlement; }, 5.0));
    EXPECT_NEAR(Now() - grabbed, 3.0, kDt + 1e-6);
    // There are two death sounds, and the sum says that one of them played, whichever it was, and
    // played once.
    EXPECT_EQ(OneShots("死亡1") + OneShots("死亡2"), 1);
    EXPECT_EQ(settlement->shown, (std::vector<std::string>{"hide lose"}));
    GameObject* lastTarget = ActingGhost().m_GrabTarget.TryGet();
    RunSeconds(10.0);  // the search was stopped: no second pick
    EXPECT_EQ(ActingGhost().m_GrabTarget.TryGet(), lastTarget);
    EXPECT_EQ(Stage(), HideStage::HideSettlement);
}

TEST_F(GhostSearchTest, InTheTutorialTheGhostTakesTheEmptyPropThenSafeHidersButNeverThePlayer) {
    // Six props for five characters leave one empty: four belong to hiders and one to the ghost's
    // own character. The player has not stepped into its zone and is unsafe, so outside the
    // tutorial its prop would come before the safe ones. Here the ghost must take the empty one
    // and then two of the three safe NPCs.
    Build({.props = kCharacters + 1, .zones = Zones::Matching, .tutorialDone = false});
    RunToRoleChosen(*characters[1]);
    std::set<HideObject*> hiders;
    for (GameCharacter* c : Hiders())
        hiders.insert(c->m_HideObj.TryGet());
    RunToNpcsHidden();
    RunToGhostAppear();
    std::vector<HideObject*> picks = RunSearchToEnd();
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(hiders.count(picks[0]), 0u) << "the one empty prop comes first";
    EXPECT_EQ(hiders.count(picks[1]), 1u);
    EXPECT_EQ(hiders.count(picks[2]), 1u);
    for (HideObject* p : picks)
        EXPECT_NE(p, props[0]) << "the player's prop in the tutorial";
    EXPECT_TRUE(gm->IsWin());
}

TEST_F(GhostSearchTest, TheGhostComesInOpensTheDoorLooksAroundAndWalksToItsFirstPick) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunToGhostAppear();
    GameBoss& ghost = ActingGhost();
    NavMeshAgent& agent = *ghost.GetComponent<NavMeshAgent>();
    EXPECT_TRUE(ghost.gameObject().activeSelf());
    EXPECT_LT(glm::distance(ghost.transform().position(), bossSpawn->transform().position()),
              0.15f);  // on the mesh
    EXPECT_TRUE(agent.enabled());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(ghostCamera->gameObject().activeSelf());
    EXPECT_EQ(ghostCamera->lookAt(), ghost.m_LookAtTrans.TryGet());
    Animator& animator = *ghost.GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(animator.GetLayerIndex("HideLayer")), 1.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(animator.GetLayerIndex("SeekLayer")), 0.f);
    EXPECT_TRUE(hideTip->activeSelf());  // still over the player from the hide phase

    // The extra frame makes sure that the step due at 1.5 seconds has run, whatever the rounding
    // of the summed frame times.
    RunSeconds(1.5 + kDt);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 270.f, 0.01f);  // -90
    EXPECT_TRUE(hideTip->activeSelf());
    // The ghost walks right up to the look-around point, but for a pick the stopping distance
    // becomes 5, so that it halts short of the prop it is to grab.
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.f);
    EXPECT_EQ(agent.destination(), glm::vec3(0.f, 0.f, -5.f));
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "鬼脚步声"), 1);

    RunSeconds(1.0);
    EXPECT_EQ(OneShots("鬼吼声"), 1);
    EXPECT_TRUE(animator.GetBool("LookAround"));
    EXPECT_EQ(ghost.m_GrabTarget.TryGet(), nullptr);

    // 1.5 + 1.0 + 2.0 seconds after the ghost appeared the first pick is made. The room without
    // props ends its search after the same 4.5 seconds.
    RunSeconds(2.0);
    ASSERT_NE(ghost.m_GrabTarget.TryGet(), nullptr);
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 5.f);
    EXPECT_FALSE(agent.autoTraverseOffMeshLink);
    EXPECT_EQ(agent.destination(), ghost.m_GrabTarget->transform().position());
}

// ---- The reset ----

struct Placement {
    // The parent is stored with the local values, so an object left under another parent is
    // noticed even if it seems to stand in the right place.
    Transform* parent;
    glm::vec3 position;
    glm::quat rotation;
    // The comparison is exact, with no tolerance: the reset has to restore the stored values
    // themselves, not move things back to about the same place.
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const Transform& t) {
    return {t.parent(), t.localPosition(), t.localRotation()};
}

TEST_F(GhostSearchTest, TheEndOfTheRoundPutsEverythingBack) {
    Build({.zones = Zones::Mixed});
    // The entries are compared by index, so both lists must be filled in the same order. In a
    // failure message placements 0 to 4 are the characters, the props follow, and the last one is
    // the ghost.
    std::vector<Placement> before;
    for (GameCharacter* c : characters)
        before.push_back(PlacementOf(c->transform()));
    for (HideObject* p : props)
        before.push_back(PlacementOf(p->transform()));
    before.push_back(PlacementOf(ghosts[0]->transform()));

    RunToRoleChosen(*characters[3]);
    RunToNpcsHidden();
    PlayerHidesAtItsPropsPlace();  // a mixed room: the player may or may not be safe now
    RunToGhostAppear();
    std::vector<HideObject*> picks = RunSearchToEnd();
    ASSERT_EQ(Stage(), HideStage::HideSettlement);

    std::vector<Placement> after;
    for (GameCharacter* c : characters)
        after.push_back(PlacementOf(c->transform()));
    for (HideObject* p : props)
        after.push_back(PlacementOf(p->transform()));
    after.push_back(PlacementOf(ghosts[0]->transform()));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i] == after[i]) << "placement " << i;

    for (GameCharacter* c : characters) {
        EXPECT_TRUE(c->gameObject().activeSelf()) << c->name();
        EXPECT_FALSE(c->m_HideObj) << c->name();
        EXPECT_FALSE(c->m_IsEaten) << c->name();
        EXPECT_FALSE(c->m_Agent->enabled()) << c->name();
        EXPECT_TRUE(c->m_BodyRenderer->enabled()) << c->name();
    }
    for (HideObject* p : props) {
        EXPECT_EQ(p->GetCharacter(), nullptr) << p->name();
        EXPECT_FALSE(p->IsSafe()) << p->name();
        EXPECT_EQ(Look(*p).rfind("Crate", 0), 0u) << p->name() << " shows " << Look(*p);
        // A prop need not have a body; where it has one, it must be kinematic again so that
        // physics does not move it before the next round.
        if (auto* body = p->GetComponent<Rigidbody>()) {
            EXPECT_TRUE(body->isKinematic()) << p->name();
        }
    }
    EXPECT_TRUE(ghosts[0]->GetComponent<NavMeshAgent>()->enabled());
    EXPECT_FALSE(ghosts[0]->GetComponent<NavMeshAgent>()->hasPath());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(enterSkin->activeSelf());
    EXPECT_FALSE(circle->activeSelf());
    EXPECT_FALSE(ghostSpawnCamera->gameObject().activeSelf());
    EXPECT_FALSE(playerCamera->gameObject().activeSelf());
    EXPECT_FALSE(ghostCamera->gameObject().activeSelf());
    // glm takes w first, so this is the identity rotation: the door, swung to -90 when the ghost
    // came in, is shut again.
    EXPECT_EQ(door->transform().localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_FALSE(hideTip->activeSelf());
}

TEST_F(GhostSearchTest, TheNextRoundStartsAfreshAfterTheReset) {
    Build();
    RunToRoleChosen(*characters[1]);
    RunToGhostAppear();
    RunSearchToEnd();
    ASSERT_EQ(Stage(), HideStage::HideSettlement);
    gm->GameEnter();
    RunSeconds(1.0);

    // Another character than in the first round is chosen, so that anything left over from the
    // first ghost would show.
    GameCharacter& second = *characters[4];
    RunToRoleChosen(second);
    Run(1);
    EXPECT_EQ(HideTimeText(), "49");
    // After 45 of the 50 seconds the phase must still be running, which would fail if the clock
    // had kept the first round's start time.
    RunSeconds(45.0);
    EXPECT_EQ(Stage(), HideStage::Hide);
    for (GameCharacter* c : characters) {
        if (c != &second) {
            EXPECT_TRUE(c->m_HideObj) << c->name();
        }
    }
    RunToGhostAppear();
    std::vector<HideObject*> picks = RunSearchToEnd();
    EXPECT_FALSE(picks.empty());
    EXPECT_EQ(Stage(), HideStage::HideSettlement);
}

// ---- Rooms short of props ----

TEST_F(GhostSearchTest, ARoomWithFewerPropsThanCharactersStillEndsItsRound) {
    // Three props for five characters leave two without one, and the player or the future ghost
    // may be among them.
    Build({.props = 3});
    RunToRoleChosen(*characters[1]);
    RunToGhostAppear();
    // Every prop the ghost's own figure does not wear is a candidate, each picked once.
    size_t candidates = 0;
    for (HideObject* p : props)
        candidates += p->GetCharacter() == characters[1] ? 0 : 1;
    HideObject* own = Player().m_HideObj.TryGet();
    std::vector<HideObject*> picks = RunSearchToEnd();
    EXPECT_EQ(Stage(), HideStage::HideSettlement);
    EXPECT_EQ(settlement->shown.size(), 1u);
    EXPECT_EQ(std::set<HideObject*>(picks.begin(), picks.end()).size(), picks.size());
    // The draw decides whether the player is found, so both endings are accepted. If the ghost's
    // own character wears one of the three props, two candidates remain and a win means two picks;
    // if it wears none, a win means three.
    if (gm->IsWin()) {
        EXPECT_EQ(picks.size(), std::min<size_t>(3, candidates));
    } else {
        ASSERT_FALSE(picks.empty());  // the search ends at the pick that finds the player
        EXPECT_EQ(picks.back(), own);
    }
}

TEST_F(GhostSearchTest, ARoomWithoutPropsEndsTheSearchAfterTheLookAround) {
    Build({.props = 0});
    RunToRoleChosen(*characters[1]);
    RunToGhostAppear();
    double appeared = Now();
    std::vector<HideObject*> picks = RunSearchToEnd();
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(Stage(), HideStage::HideSettlement);
    // With no pick to walk to, the round ends when the look-around does, and a player who was not
    // found has won.
    EXPECT_NEAR(Now() - appeared, 4.5, 2 * kDt);
    EXPECT_TRUE(gm->IsWin());
    EXPECT_TRUE(log.Contains("The ghost has no prop left to search."));
}

TEST_F(GhostSearchTest, AGhostThatCannotReachItsPickGivesUpAndTheRoundEnds) {
    Build();
    // The speed is set before the round starts, because set-up copies it into the ghost's agent.
    gm->SceneSetting.BossSpeed = 0.f;  // it never gets anywhere
    RunToRoleChosen(*characters[1]);
    RunToGhostAppear();
    std::vector<double> pickTimes;
    GameObject* last = nullptr;
    // The time allowed is 4.5 seconds up to the first pick, then 30 of walking and 4 of grabbing
    // for each of three picks, and one to spare: 107.5 in all.
    ASSERT_TRUE(RunUntil(
        [&] {
            GameObject* target = ActingGhost().m_GrabTarget.TryGet();
            // A new pick shows as a change of target. Null is passed over, so that the time before
            // the first pick is not recorded as one.
            if (target != nullptr && target != last) {
                last = target;
                pickTimes.push_back(Now());
            }
            return Stage() == HideStage::HideSettlement;
        },
        4.5 + 3 * (30.0 + 4.0) + 1.0));
    ASSERT_EQ(pickTimes.size(), 3u);
    // The longer of the two gaps is taken, because a prop already within reach of the standing
    // ghost need not use up its 30 seconds.
    double longest = std::max(pickTimes[1] - pickTimes[0], pickTimes[2] - pickTimes[1]);
    EXPECT_GE(longest, 30.0 + 4.0 - 1e-6);
}

}  // namespace
}  // namespace hh::test
