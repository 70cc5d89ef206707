/*
 * Runs the ghost's part in each race stage: gliding, looking, grabbing and eating. The stage
 * callbacks set animation flags and start timed sequences, and the ends of a look and of a grab
 * set the next stage through GameFlow. m_TargetCharacter carries the catch from SetTargetCharacter
 * to OnFindFinish, which picks Grab or Moving by it, and then to the grab sequence. It has to stay
 * set until OnEatFinish has run.
 */
#include "race/RaceBoss.h"

#include <string>

#include "core/GameFlow.h"
#include "core/SoundManager.h"
#include "hideandseek/FieldOfView.h"
#include "platform/animation/Animator.h"
#include "platform/data/Reflect.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"
#include "platform/sequence/SequenceRunner.h"
#include "race/GameModeRace.h"
#include "race/RaceCharacter.h"

namespace hh {
namespace {

constexpr const char* kFindFlag = "IsFind";
constexpr const char* kGrabFlag = "IsGrab";
constexpr const char* kSuctionSound = "障碍跑吸人";
constexpr const char* kScreamSound = "被吃叫声";  // followed by 1 or 2
constexpr const char* kChewSound = "鬼吃人咀嚼声";

RaceStage CurrentStage() {
    return GameFlow::Instance().RaceStage();
}

}  // namespace

void RaceBoss::Start() {
    ResumeObject::Start();
    m_Animator = GetComponent<Animator>();
    m_SpawnPos = transform().position();
}

void RaceBoss::LateUpdate() {
    RaceStage stage = CurrentStage();
    // In the other stages the ghost keeps its place, so it does not slide along the course while
    // it looks or grabs.
    if (stage != RaceStage::Prepare && stage != RaceStage::Moving)
        return;
    transform().SetPosition({m_SpawnPos.x, m_SpawnPos.y, TargetTrans->position().z});
}

void RaceBoss::SetLookFlags(bool find, bool grab) {
    m_Animator->SetBool(kFindFlag, find);
    m_Animator->SetBool(kGrabFlag, grab);
}

// ---- Stages ----

void RaceBoss::OnPrepareStage() {
    gameObject().SetActive(true);
    WaveFx->SetActive(false);
}

void RaceBoss::OnMovingStage() {
    SetLookFlags(false, false);
    // Forgets the last catch; otherwise OnFindFinish would take it for a catch in the next look
    // and go to Grab.
    m_TargetCharacter.Reset();
}

void RaceBoss::OnFindStage() {
    sequences().Start(FindSequence());
}

void RaceBoss::OnGrabStage() {
    m_Animator->SetBool(kGrabFlag, true);
    sequences().Start(GrabSequence());
}

void RaceBoss::OnWaitReplyStage() {
    SetLookFlags(false, false);
    m_TargetCharacter.Reset();
}

void RaceBoss::OnSettlementStage() {
    // A race won during a look would otherwise leave the cone open, and scanning, into the
    // next race.
    FieldComp->ShowField(false, 0.f);
    gameObject().SetActive(false);
}

// ---- The look ----

Sequence RaceBoss::FindSequence() {
    FieldComp->ShowField(true, kConeOpenSeconds);
    // The look animation, which ends the look by name, is started only after the cone has had its
    // opening time.
    co_await Wait(kConeOpenSeconds);
    m_Animator->SetBool(kFindFlag, true);
}

void RaceBoss::SetTargetCharacter(IFieldOfViewTarget& racer) {
    auto* character = dynamic_cast<RaceCharacter*>(&racer);
    if (character == nullptr)
        return;
    m_TargetCharacter = RaceGame->GrabCharacter(*character);
    if (!m_TargetCharacter.IsSet())
        return;  // refused (a revived player): the look goes on
    // The racer is frozen before the stage changes, so it already stands still when the grab
    // sequence starts the pull.
    m_TargetCharacter->OnFind();
    OnFindFinish();
}

void RaceBoss::OnFindFinish() {
    if (CurrentStage() != RaceStage::Find)
        return;
    FieldComp->ShowField(false, 0.f);
    GameFlow::Instance().SetRaceStage(m_TargetCharacter.IsSet() ? RaceStage::Grab
                                                                : RaceStage::Moving);
}

// ---- The grab ----

Sequence RaceBoss::GrabSequence() {
    SoundManager& sound = SoundManager::Instance();
    WaveFx->SetActive(false);
    WaveFx->SetActive(true);  // the effect plays from its start
    sound.PlayRaceAudioByName(kSuctionSound);
    // The upper bound is left out, so the suffix is 1 or 2.
    sound.PlayAudioByName(kScreamSound + std::to_string(Random::Range(1, 3)));
    // The hand's position is read once, so the pull does not follow a hand that moves later. Pull
    // and wait share one length, so the racer arrives as the chewing starts.
    m_TargetCharacter->OnGrab(HandTrans->position(), kPullSeconds);
    co_await Wait(kPullSeconds);

    sound.StopRaceAudio();
    sound.PlayRaceAudioByName(kChewSound);
    m_TargetCharacter->OnGrabFinish();
    co_await Wait(kChewSeconds);

    sound.StopRaceAudio();
    OnEatFinish();
}

void RaceBoss::OnEatFinish() {
    m_TargetCharacter->OnEatFinish();
    // Read after the racer's own handler has run: if that handler moves the race to Settlement or
    // WaitReply, setting Moving here would undo it.
    RaceStage stage = CurrentStage();
    if (stage != RaceStage::Settlement && stage != RaceStage::WaitReply)
        GameFlow::Instance().SetRaceStage(RaceStage::Moving);
}

void RaceBoss::Reflect(Reflector<RaceBoss>& r) {
    r.Base<ResumeObject>();
    r.Field("TargetTrans", &RaceBoss::TargetTrans);
    r.Field("RaceGame", &RaceBoss::RaceGame);
    r.Field("HandTrans", &RaceBoss::HandTrans);
    r.Field("FieldComp", &RaceBoss::FieldComp);
    r.Field("WaveFx", &RaceBoss::WaveFx);
    // The look animation calls this by its name, so the string must stay the same if the method is
    // renamed.
    r.Method("OnFindFinish", &RaceBoss::OnFindFinish);
    r.Method("OnEatFinish", &RaceBoss::OnEatFinish);
}

HH_REGISTER_COMPONENT(RaceBoss);

}  // namespace hh
