// The ghost's search after the hide phase, the win/lose decision and the reset of a round.
#include "core/GameFlow.h"
#include "core/HideSetting.h"
#include "core/SoundManager.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideGameJoystick.h"
#include "hideandseek/HideObject.h"
#include "platform/animation/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/log/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/random/Random.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace hh {
namespace {

// Upper bound on picks per search; a caught player or an empty pool ends the loop sooner.
constexpr int kGhostPicks = 3;
// A ghost that cannot reach its pick (a broken mesh) must not hold the round forever.
constexpr double kGhostWalkLimit = 30.0;

}  // namespace

// Arrival needs a finished path computation, a remaining distance within stoppingDistance, and
// either no path or zero velocity. pathPending is tested first so that a distance from before the
// new path does not count as arrival. Without an agent the answer stays false, and the walk ends
// by kGhostWalkLimit instead.
bool GameModeHideAndSeek::IsGhostArrived() const {
    NavMeshAgent* agent = GhostAgent();
    if (agent == nullptr)
        return false;
    return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || agent->velocity() == glm::vec3(0.f));
}

// Sorts the room's props into the two pools that ChooseGhostTarget draws from. With six props, one
// held by the chosen character, two empty, one with an unsafe hider and two with safe ones, the
// unsafe pool gets three and the safe pool two.
void GameModeHideAndSeek::BuildGhostTargets() {
    m_UnsafeTargets.clear();
    m_SafeTargets.clear();
    for (Ref<HideObject>& prop : m_HideSetting->m_OptionalObjs) {
        GameCharacter* occupant = prop->GetCharacter();
        // The chosen character's prop goes into neither pool, so the ghost cannot pick it.
        if (occupant != nullptr && &occupant->gameObject() == m_ChosenCharacter.TryGet())
            continue;
        // An empty prop counts as unsafe whatever its flag says, so it can use up a pick before a
        // safe hider is searched.
        if (occupant == nullptr) {
            m_UnsafeTargets.push_back(prop);
            continue;
        }
        (prop->IsSafe() ? m_SafeTargets : m_UnsafeTargets).push_back(prop);
        // Every hider, the player included, freezes.
        if (auto* agent = occupant->gameObject().GetComponentInChildren<NavMeshAgent>(true))
            agent->SetEnabled(false);
    }
}

// Coroutine for the whole search. The waits before the first pick add up to 4.5 seconds, and each
// pick takes a walk of up to 30 seconds plus 4 seconds of grabbing, so three picks end after about
// 106.5 seconds at the latest. A caught player leaves through FinishGrab instead of the code after
// the loop.
Sequence GameModeHideAndSeek::GhostSearchSequence() {
    GameBoss& ghost = *m_SelectionGhost;
    HideSetting& setting = *m_HideSetting;
    NavMeshAgent* agent = GhostAgent();
    // An enabled agent drives the position itself, so it is off while the ghost is placed at the
    // spawn and comes back on at the new spot.
    if (agent)
        agent->SetEnabled(false);
    Transform& spawn = setting.m_BossSpawn->transform();
    ghost.transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    if (agent)
        agent->SetEnabled(true);
    ghost.gameObject().SetActive(true);
    ghost.ChangeAnimtorControlLayer(BossMode::Hide);
    m_Joystick->gameObject().SetActive(false);
    setting.m_GhostCamera->gameObject().SetActive(true);
    setting.m_GhostCamera->SetLookAt(ghost.m_LookAtTrans.TryGet());
    BuildGhostTargets();
    co_await Wait(1.0);

    Tweens::LocalRotateAxis(setting.m_Door->transform(), 1, -90.f, 0.5f);  // open the door
    m_Player->ShowHideTip(true);
    co_await Wait(0.5);

    // The agent is fetched again after the waits rather than reusing the earlier pointer. A
    // stopping distance of 0 brings the ghost right up to the look-around point; ChooseGhostTarget
    // raises it to 5 for props.
    if (NavMeshAgent* a = GhostAgent()) {
        a->stoppingDistance = 0.f;
        a->SetDestination(m_LookAroundPos);
    }
    SoundManager::Instance().PlayBgmByName("鬼脚步声");
    co_await Wait(1.0);

    SoundManager::Instance().PlayAudioByName("鬼吼声");
    if (auto* animator = ghost.gameObject().GetComponentInChildren<Animator>(true))
        animator->SetBool("LookAround", true);
    co_await Wait(2.0);

    for (int pick = 0; pick < kGhostPicks; ++pick) {
        // With no candidate left the remaining picks count as misses.
        if (!ChooseGhostTarget())
            break;
        double walkStart = Time::timeAsDouble();
        co_await Until([this, walkStart] {
            return IsGhostArrived() || Time::timeAsDouble() - walkStart > kGhostWalkLimit;
        });
        BeginGrab();
        co_await Wait(2.0);
        FinishGrab();  // stops this sequence when the pick found the player
        co_await Wait(2.0);
    }

    // Reached after three misses or when the pools ran out; the win flag is left as it was.
    m_Player->ShowHideTip(false);
    GameFlow::Instance().SetHideStage(HideStage::HideSettlement);
    ResetRound();
}

// Draws a random prop from the unsafe pool, and from the safe pool only once the unsafe one is
// empty. The drawn prop is removed, so no prop is searched twice: with one unsafe and two safe
// props, the three picks take the unsafe one first, then both safe ones.
bool GameModeHideAndSeek::ChooseGhostTarget() {
    NavMeshAgent* agent = GhostAgent();
    if (agent) {
        agent->autoTraverseOffMeshLink = false;
        agent->stoppingDistance = 5.f;
    }
    // In the tutorial the player's own prop leaves both pools before the draw, so the ghost cannot
    // catch the player.
    if (m_InTutorial && m_Player->m_HideObj) {
        HideObject* own = m_Player->m_HideObj.Get();
        std::erase_if(m_UnsafeTargets, [own](const Ref<HideObject>& p) { return p == own; });
        std::erase_if(m_SafeTargets, [own](const Ref<HideObject>& p) { return p == own; });
    }
    std::vector<Ref<HideObject>>& pool = m_UnsafeTargets.empty() ? m_SafeTargets : m_UnsafeTargets;
    if (pool.empty()) {
        Debug::Log("The ghost has no prop left to search.");
        return false;
    }
    int index = Random::Range(0, static_cast<int>(pool.size()));
    // Copied out before the erase, which would invalidate a reference into the pool.
    Ref<HideObject> prop = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    if (agent)
        agent->SetDestination(prop->transform().position());
    m_SelectionGhost->SetGrabedTarget(&prop->gameObject());
    // The loss is decided here, before the ghost starts walking. BeginGrab and FinishGrab only
    // read the flag later, so it must not be set again in between.
    if (prop == m_Player->m_HideObj)
        GameFlow::Instance().SetIsWin(false);
    return true;
}

// Ends the footsteps and starts the grab. The hide tip goes away only when the grabbed prop is the
// player's, which the cleared win flag shows.
void GameModeHideAndSeek::BeginGrab() {
    SoundManager::Instance().StopBgm();
    m_SelectionGhost->OnGhostGrabTarget();
    if (!GameFlow::Instance().IsWin())
        m_Player->m_HideTipUI->SetActive(false);
}

// After a miss the footsteps resume and the search loop goes on to its next pick. After a hit the
// search is stopped and the settlement moves to a sequence of its own, so the search cannot also
// reach its own settlement.
void GameModeHideAndSeek::FinishGrab() {
    m_SelectionGhost->OnGhostGrabTargetFinish();
    if (GameFlow::Instance().IsWin()) {
        SoundManager::Instance().PlayBgmByName("鬼脚步声");
        return;
    }
    m_GhostSearchRoutine.Stop();
    sequences().Start(PlayerCaughtSequence());
}

// Same ending as a search that ran out of picks, one second later.
Sequence GameModeHideAndSeek::PlayerCaughtSequence() {
    co_await Wait(1.0);
    GameFlow::Instance().SetHideStage(HideStage::HideSettlement);
    ResetRound();
}

// Restores cameras, HUD, door, characters, props and ghost for the next round. Both endings call
// it after the stage has changed to HideSettlement.
void GameModeHideAndSeek::ResetRound() {
    GameFlow& gm = GameFlow::Instance();
    m_Joystick->gameObject().SetActive(false);
    m_Arrow->SetActive(true);
    m_EnterSkin->SetActive(true);
    gm.SceneSetting.RandomRoleTrans->gameObject().SetActive(false);
    HideSetting& setting = *m_HideSetting;
    setting.m_GhostSpawnCamera->gameObject().SetActive(false);
    setting.m_PlayerCamera->gameObject().SetActive(false);
    setting.m_GhostCamera->gameObject().SetActive(false);
    // The identity rotation (w comes first) closes the door that the search turned by -90 degrees.
    setting.m_Door->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));

    for (Ref<GameCharacter>& c : m_AllPlayers)
        c->Resume();
    for (Ref<HideObject>& prop : setting.m_OptionalObjs)
        prop->Resume();

    // The agent must be enabled for its path to be dropped, then disabled so that it does not
    // fight the placement done by the ghost's Resume, and enabled again only afterwards.
    NavMeshAgent* agent = GhostAgent();
    if (agent) {
        agent->SetEnabled(true);
        agent->ResetPath();
        agent->SetEnabled(false);
    }
    m_SelectionGhost->Resume();
    if (agent)
        agent->SetEnabled(true);
}

}  // namespace hh
