// The hunter role: the offer to buy it, the countdown, aiming and the three guesses.
#include "core/GameFlow.h"
#include "core/HideSetting.h"
#include "core/SeekSetting.h"
#include "core/SoundManager.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideGameJoystick.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/VectorUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/tween/Tweens.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

constexpr int kGuesses = 3;
constexpr float kLungeShortOf = 7.f;

}  // namespace

// ---- The offer ----

void GameModeHideAndSeek::BeTheHunter() {
    // Once the arrow has stopped the role is settled, so a late press does nothing.
    if (m_ArrowStopped)
        return;
    GameFlow::Instance().IsInBackground = true;  // freezes the spin
    VarnoSDKManager::Instance().OnShowLevelHunterRVAd(
        IfAlive(this, &GameModeHideAndSeek::OnHunterAdCallback),
        IfAlive(this, &GameModeHideAndSeek::OnHunterAdClosed));
}

void GameModeHideAndSeek::OnHunterAdCallback(bool rewarded) {
    if (rewarded) {
        // The timed spin counts as over; the arrow spins on until it points at the player.
        m_SpinUntilPlayer = true;
        // Moving the start back 5 s uses up the timed part: UpdateRandomChoice now spins only
        // while m_SpinUntilPlayer is set, and stops once PickPointedCharacter clears it.
        m_SpinStartTime = Now() - RandomChooseTime;
    } else {
        // The spin is timed from its start, so time spent frozen would count towards it; without a
        // reward it begins again with the full 5 s.
        m_SpinStartTime = Now();
    }
    GameFlow::Instance().IsInBackground = false;
}

// ---- Entering the role ----

void GameModeHideAndSeek::SeekCountDown() {
    SoundManager::Instance().StopBgm();
    for (Ref<GameCharacter>& c : m_AllPlayers) {
        if (c == m_Player || !c->m_HideObj)
            continue;
        // Switched off before the move, so the agent cannot pull the character away from its
        // prop's original place.
        if (auto* agent = c->gameObject().GetComponentInChildren<NavMeshAgent>(true))
            agent->SetEnabled(false);
        c->transform().SetPosition(c->m_HideObj->GetOriginalPos());
    }
    // Each optional prop gets the same colour, occupied or not, so the outline gives no hint.
    for (Ref<HideObject>& prop : m_HideSetting->m_OptionalObjs)
        prop->ChangeSeekOutLine(OutlineColor::Yellow);

    m_SeekSetting->gameObject().SetActive(true);
    m_Ghost->SetActive(false);
    GameBoss& ghost = *m_SelectionGhost;
    ghost.gameObject().SetActive(true);
    // In this role the ghost is placed directly and moved by tweens, which an active agent would
    // work against.
    if (NavMeshAgent* agent = GhostAgent())
        agent->SetEnabled(false);
    ghost.ChangeAnimtorControlLayer(BossMode::Seek);
    Transform& spawn = m_SeekSetting->m_BossSpawn->transform();
    ghost.transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    ghost.m_SeekCamera->SetActive(true);
    // MoveToSeek increments this before the sequence compares it, so the guesses count 1, 2, 3.
    m_MoveToSeekTime = 0;
}

void GameModeHideAndSeek::BeginSeek() {
    m_Joystick->gameObject().SetActive(true);
}

// ---- Aiming ----

void GameModeHideAndSeek::Aim() {
    float s = m_SeekAngleSpeed;
    float v = m_Joystick->Vertical();
    float h = m_Joystick->Horizontal();
    // Pushing the stick up lowers the pitch, which tilts the view up.
    float dp = v != 0.f ? -s * v : 0.f;
    float dy = h != 0.f ? s * h : 0.f;
    Transform& t = m_SelectionGhost->transform();
    glm::vec3 e = t.localEulerAngles();
    float pitch = e.x + dp;
    // Angles above 180 stand for negative ones: 339 reads as -21 and is set to -20, while 350
    // reads as -10 and stays 350. Without this step an upward look would be forced to 40.
    float signedPitch = pitch > 180.f ? pitch - 360.f : pitch;
    // Up to 20 degrees up and 40 down; the turn is free.
    if (signedPitch < -20.f)
        pitch = -20.f;
    else if (signedPitch > 40.f)
        pitch = 40.f;
    t.SetLocalEulerAngles({pitch, e.y + dy, e.z});
}

// ---- Guessing ----

void GameModeHideAndSeek::MoveToSeek(GameObject* prop) {
    m_Joystick->gameObject().SetActive(false);
    ++m_MoveToSeekTime;
    if (prop == nullptr)
        throw MissingReference("MoveToSeek needs a prop.");
    HideObject& h = prop->RequireComponent<HideObject>();
    bool found = h.GetCharacter() != nullptr;
    h.ChangeSeekOutLine(found ? OutlineColor::Green : OutlineColor::Red);
    glm::vec3 beginPos = m_SelectionGhost->transform().position();
    glm::vec3 propPos = prop->transform().position();
    // The target keeps the ghost's own height, so the lunge stays level: from (0, 2, 0) towards a
    // prop at (3, 0, 4) it aims at (3, 2, 4).
    sequences().Start(
        SeekGrabSequence(Ref<HideObject>(&h), found, beginPos, {propPos.x, beginPos.y, propPos.z}));
}

Sequence GameModeHideAndSeek::SeekGrabSequence(Ref<HideObject> hideObj, bool isPlayer,
                                               glm::vec3 beginPos, glm::vec3 targetPos) {
    GameFlow& gm = GameFlow::Instance();
    GameBoss& ghost = *m_SelectionGhost;
    // Set before the grab begins, because GameBoss chooses between eating and throwing by this
    // prop's occupant.
    ghost.SetGrabedTarget(&hideObj->gameObject());
    BeginGrab();
    Tweens::Move(ghost.transform(), VectorUtil::PointBefore(beginPos, targetPos, kLungeShortOf),
                 0.5f);
    // The lunge takes 0.5 s, so this wait holds the ghost at the prop for another 0.2 s before it
    // returns.
    co_await Wait(0.7);

    Tweens::Move(ghost.transform(), beginPos, 0.3f);
    co_await Wait(0.3);

    gm.OnBeginMoveToSeek(isPlayer);
    co_await Wait(0.8);

    ghost.OnGhostGrabTargetFinish();
    gm.OnSeekGrabFinished(m_MoveToSeekTime, isPlayer);
    // The first two guesses go back to aiming, right or wrong; the third falls through to the
    // settlement.
    if (m_MoveToSeekTime < kGuesses) {
        gm.SetHideStage(HideStage::Seek);
        co_return;
    }
    gm.ShowTransition(2.0f, IfAlive(this, &GameModeHideAndSeek::ShowSeekEndPose));
    co_await Wait(3.0);

    // Undoes the cameras and end pose that ShowSeekEndPose set up during the transition, before
    // the round is reset.
    ghost.m_SeekCamera->SetActive(false);
    ghost.m_SeekSettlementCamera->SetActive(false);
    gm.SetHideStage(HideStage::SeekSettlement);
    ghost.OnShowEndPose(false);
    ResetRound();
}

void GameModeHideAndSeek::ShowSeekEndPose() {
    GameBoss& ghost = *m_SelectionGhost;
    ghost.OnShowEndPose(true);
    // Only the rotation is taken from the hide setting's spawn; the ghost keeps its position from
    // the last guess.
    ghost.transform().SetRotation(m_HideSetting->m_BossSpawn->transform().rotation());
    ghost.m_SeekSettlementCamera->SetActive(true);
}

}  // namespace hh
