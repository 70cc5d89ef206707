// The race controller in four parts: the course reset and the stage handlers, the per-frame
// look timer and progress, the per-physics-step steering, and the callbacks of the ghost,
// the tutorial zone and the revive advertisement.
#include "race/GameModeRace.h"

#include <string>

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "core/SoundManager.h"
#include "core/StickSteering.h"
#include "hideandseek/HideGameJoystick.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflect.h"
#include "platform/random/Random.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/time/Time.h"
#include "race/RaceBoss.h"
#include "race/RaceGamePanel.h"
#include "race/RaceNpc.h"
#include "race/RacePlayer.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

constexpr double kFirstWait = 0.5;
constexpr double kPerListenerWait = 0.1;
constexpr float kFadeSeconds = 1.f;
constexpr double kCountDownWait = 3.0;

// Read anew at each call, because a stage can change in the middle of a method here.
RaceStage CurrentStage() {
    return GameFlow::Instance().RaceStage();
}

void SetStage(RaceStage stage) {
    GameFlow::Instance().SetRaceStage(stage);
}

void ShowCamera(const Ref<VirtualCamera>& camera, bool shown) {
    camera->gameObject().SetActive(shown);
}

}  // namespace

// ---- Course and stages ----

void GameModeRace::Start() {
    EnsureListeners();
}

// Built once: a stage that comes before the first frame builds it then.
void GameModeRace::EnsureListeners() {
    // One build always leaves the list non-empty, even without NPCs, because the ghost and the
    // player are added unconditionally.
    if (!m_StageListeners.empty())
        return;
    for (const Ref<RaceNpc>& npc : AllNpcs)
        AddListener(*npc);
    AddListener(*Boss);
    AddListener(*Player);
}

void GameModeRace::AddListener(Component& owner) {
    // The cast goes sideways from the component to its listener interface and gives null if the
    // class does not implement it, so every owner added here must. The Ref is kept beside the raw
    // pointer to detect a destroyed owner before the pointer is used.
    m_StageListeners.push_back({Ref<Component>(&owner), dynamic_cast<RaceStageListener*>(&owner)});
}

void GameModeRace::Notify(void (RaceStageListener::*stage)()) {
    EnsureListeners();
    for (const Listener& l : m_StageListeners) {
        l.owner.Get();  // throws when the racer or ghost is gone
        (l.listener->*stage)();
    }
}

void GameModeRace::OnEnable() {
    ResetCourse();
}

// Runs on enable and again at settlement, and can be called by name. NPCs and ghost stay inactive
// from here on, and the look timer restarts at 0, so a new race gets the full interval before its
// first look.
void GameModeRace::ResetCourse() {
    ShowCamera(SceneEnterCamera, true);
    ShowCamera(PrepareCamera, false);
    ShowCamera(PlayCamera, false);
    FollowPlayer(true);
    ShowJoystick(false);
    for (const Ref<RaceNpc>& npc : AllNpcs)
        npc->gameObject().SetActive(false);
    Boss->gameObject().SetActive(false);
    m_LookTimer = 0.f;
}

void GameModeRace::OnPrepareStage() {
    // The first three races use the easy obstacles, every later one the hard set.
    int racesBefore = GameSave::GetRaceGameTime();
    // The count goes up only in OnSettlementStage, so it covers finished races: 2 still gives the
    // easy set, 3 the hard one.
    HardObs->SetActive(racesBefore > 2);
    EasyObs->SetActive(racesBefore < 3);
    SoundManager::Instance().PlayBgmByName("BGM_Game" + std::to_string(Random::Range(1, 3)));

    // Raising the number makes revive answers requested in earlier races stale.
    ++m_RaceNumber;
    // Rebuilt for each race, since GrabCharacter removes racers from it.
    AllCharacters.clear();
    for (const Ref<RaceNpc>& npc : AllNpcs)
        AllCharacters.emplace_back(npc);
    AllCharacters.emplace_back(Player);
    sequences().Start(PrepareSequence());
}

// The waits add up to 4.5 s plus 0.1 s per listener: with 8 NPCs there are 10 listeners, so about
// 5.5 s pass before Moving.
Sequence GameModeRace::PrepareSequence() {
    RaceGameUI->gameObject().SetActive(true);  // the panel clears itself
    RaceGameUI->ShowFindingTip();
    ShowCamera(SceneEnterCamera, false);
    ShowCamera(PrepareCamera, true);
    // Measured before the player can steer. GetProgress divides by it, so the start and the finish
    // marker must differ in z.
    m_CourseLength = Player->TargetTrans->position().z - Player->transform().position().z;
    m_HideCountDownShown = false;
    co_await Wait(kFirstWait);

    // The NPCs pop in one after another, then the ghost shows up.
    EnsureListeners();
    // Spelled out instead of using Notify, because a wait follows each call.
    for (size_t i = 0; i < m_StageListeners.size(); ++i) {
        const Listener& l = m_StageListeners[i];
        l.owner.Get();
        l.listener->OnPrepareStage();
        co_await Wait(kPerListenerWait);
    }

    RaceGameUI->HideFindingTip();
    GameFlow::Instance().ShowTransition(kFadeSeconds, nullptr);
    co_await Wait(kFadeSeconds);

    ShowCamera(PrepareCamera, false);
    ShowCamera(PlayCamera, true);
    RaceGameUI->ShowGoCountDown();
    co_await Wait(kCountDownWait);

    RaceGameUI->ShowGameSlider();
    // Steering stays blocked until this point, as FixedUpdate ignores the Prepare stage.
    SetStage(RaceStage::Moving);
}

void GameModeRace::OnMovingStage() {
    ShowJoystick(true);
    Notify(&RaceStageListener::OnMovingStage);
}

void GameModeRace::OnFindStage() {
    Notify(&RaceStageListener::OnFindStage);
}

void GameModeRace::OnGrabStage() {
    Notify(&RaceStageListener::OnGrabStage);
}

void GameModeRace::OnWaitReplay() {
    ShowJoystick(false);
    RaceGameUI->ShowWaitReplayPanel();
    Notify(&RaceStageListener::OnWaitReplyStage);
}

void GameModeRace::OnSettlementStage() {
    // The racers and the ghost hear of the settlement before ResetCourse deactivates the NPCs and
    // the ghost. Revive protection ends here too, so it lasts for one race at most.
    Notify(&RaceStageListener::OnSettlementStage);
    m_IsRevived = false;
    ResetCourse();
    GameSave::AddRaceGameTime();
}

// ---- Every frame: progress and the look timer ----

void GameModeRace::Update() {
    if (GameFlow::Instance().InnerType() != GameMode::Race)
        return;
    RaceStage stage = CurrentStage();
    // During Prepare the course length may not be measured yet. In Find, Grab and WaitReply
    // progress is still checked, so crossing the finish wins there as well.
    if (stage != RaceStage::Prepare && stage != RaceStage::Settlement)
        RaceGameUI->UpdateGameSlider(GetProgress());  // may itself settle the race
    // `stage` was read before the progress check and may be out of date by now.
    if (CurrentStage() == RaceStage::Settlement) {
        RaceGameUI->gameObject().SetActive(false);
        return;
    }
    if (CurrentStage() == RaceStage::Moving)
        CountTowardLook();
}

void GameModeRace::CountTowardLook() {
    // Before the race tutorial is done the ghost never looks.
    if (GameSave::IsRaceGuideDone())
        m_LookTimer += Time::deltaTime();
    // With the 10 s interval the warning shows once the timer passes 6 and the look starts once it
    // passes 10. The flag keeps the warning from repeating in between. Because of the else, a long
    // frame that jumps past both marks shows the warning first and starts the look on the next
    // frame.
    if (!m_HideCountDownShown && m_LookTimer > m_LookInterval - kWarningLead) {
        m_HideCountDownShown = true;
        RaceGameUI->ShowHideCountDown();
    } else if (m_LookTimer > m_LookInterval) {
        // Rearms the warning for the next look.
        m_HideCountDownShown = false;
        SetStage(RaceStage::Find);
        m_LookTimer = kTimerAfterLook;
    }
}

float GameModeRace::GetProgress() {
    float left = Player->TargetTrans->position().z - Player->transform().position().z;
    // On a course of 80 with 20 left this gives 0.75. It is negative behind the start and above 1
    // past the finish.
    float progress = 1.f - left / m_CourseLength;
    if (progress >= 1.f) {
        // The result is set before the stage, so the settlement handlers can already read it.
        GameFlow::Instance().SetIsWin(true);
        SetStage(RaceStage::Settlement);
    }
    return progress;
}

// ---- Every physics step: steering ----

void GameModeRace::FixedUpdate() {
    RaceStage stage = CurrentStage();
    if (stage == RaceStage::Prepare || stage == RaceStage::WaitReply ||
        stage == RaceStage::Settlement)
        return;
    Steer();
}

void GameModeRace::Steer() {
    glm::vec2 stick(Joystick->Horizontal(), Joystick->Vertical());
    // Without a target from the stick the player is stopped; otherwise it would keep heading for
    // the last destination.
    if (auto point = StickSteering::Target(stick, Player->transform().position()))
        Player->SetDestination(*point);
    else
        Player->Stop();
}

void GameModeRace::ShowJoystick(bool shown) {
    Joystick->gameObject().SetActive(shown);
}

void GameModeRace::FollowPlayer(bool follow) {
    // A null target detaches both aim and position, leaving the camera where it is.
    Transform* target = follow ? &Player->transform() : nullptr;
    PlayCamera->SetLookAt(target);
    PlayCamera->SetFollow(target);
}

// ---- The ghost, the tutorial zone and the revive ----

RaceCharacter* GameModeRace::GrabCharacter(RaceCharacter& racer) {
    if (&racer.gameObject() == &Player->gameObject()) {
        // Returns before anything changes: a protected player keeps the joystick, the camera and
        // the place in AllCharacters.
        if (m_IsRevived)
            return nullptr;
        ShowJoystick(false);
        FollowPlayer(false);  // the camera stops following the player
    }
    std::erase_if(AllCharacters, [&](const Ref<RaceCharacter>& r) { return r.TryGet() == &racer; });
    return &racer;
}

void GameModeRace::OnEnterGuideTrigger(GameObject& other) {
    // Other objects entering the zone are ignored, and so is the player once the tutorial is done.
    if (&other != &Player->gameObject() || GameSave::IsRaceGuideDone())
        return;
    for (const Ref<RaceNpc>& npc : AllNpcs)
        npc->OnGuideBegin();
    Player->OnGuideBegin();
    ShowJoystick(false);
    RaceGameUI->ShowGuideTip(IfAlive(this, &GameModeRace::OnGuideTipClosed));
}

// Undoes OnEnterGuideTrigger and marks the tutorial done, which lets the look timer run. The timer
// is set to 6 of 10, so the first look comes about 4 s after the tip closes.
void GameModeRace::OnGuideTipClosed() {
    for (const Ref<RaceNpc>& npc : AllNpcs)
        npc->OnGuideFinsh();
    Player->OnGuideFinsh();
    ShowJoystick(true);
    GameSave::SetRaceGuideDone();
    m_LookTimer = m_LookInterval - kWarningLead;  // the warning starts on the next frame
}

void GameModeRace::CloseReviveOffer() {
    RaceGameUI->HideWaitReplayPanel();
}

void GameModeRace::RaceGameHide() {
    CloseReviveOffer();
    // Asked after the race ended (the lost race's retry), the answer finds the race ended or
    // the next one started: ReviveStillWanted drops it either way.
    const int race = m_RaceNumber;
    VarnoSDKManager::Instance().OnShowRaceReviveRVAd(
        IfAlive(this,
                [race](GameModeRace& mode, bool earned) {
                    if (mode.ReviveStillWanted(race))
                        mode.OnReviveAdResult(earned);
                }),
        IfAlive(this, [race](GameModeRace& mode) {
            if (mode.ReviveStillWanted(race))
                mode.OnReviveAdUnavailable();
        }));
}

// An answer requested in race 4 that arrives when m_RaceNumber is 5 is dropped, as is one that
// arrives during race 4's own settlement.
bool GameModeRace::ReviveStillWanted(int raceNumber) const {
    return raceNumber == m_RaceNumber && CurrentStage() != RaceStage::Settlement;
}

void GameModeRace::OnReviveAdResult(bool earned) {
    if (!earned) {
        SetStage(RaceStage::WaitReply);  // the offer comes back with a fresh countdown
        return;
    }
    // Protection, player, joystick and camera are all restored before the stage changes, so the
    // Moving handlers find the race ready to go on.
    m_IsRevived = true;
    Player->OnReply();
    ShowJoystick(true);
    FollowPlayer(true);
    SetStage(RaceStage::Moving);
}

// Treated like an advertisement that earned nothing: setting WaitReply makes OnWaitReplay show the
// offer again.
void GameModeRace::OnReviveAdUnavailable() {
    SetStage(RaceStage::WaitReply);
}

// The strings are the names by which scene data finds these members, so renaming one breaks
// existing scenes. Run-time state such as m_LookInterval is not listed and keeps its value from
// the header.
void GameModeRace::Reflect(Reflector<GameModeRace>& r) {
    r.Field("AllNpcs", &GameModeRace::AllNpcs);
    r.Field("Player", &GameModeRace::Player);
    r.Field("Boss", &GameModeRace::Boss);
    r.Field("SceneEnterCamera", &GameModeRace::SceneEnterCamera);
    r.Field("PrepareCamera", &GameModeRace::PrepareCamera);
    r.Field("PlayCamera", &GameModeRace::PlayCamera);
    r.Field("Joystick", &GameModeRace::Joystick);
    r.Field("RaceGameUI", &GameModeRace::RaceGameUI);
    r.Field("EasyObs", &GameModeRace::EasyObs);
    r.Field("HardObs", &GameModeRace::HardObs);
    r.Method("RaceGameHide", &GameModeRace::RaceGameHide);
    r.Method("ResetCourse", &GameModeRace::ResetCourse);
}

HH_REGISTER_COMPONENT(GameModeRace);

}  // namespace hh
