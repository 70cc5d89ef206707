#pragma once
// GameModeRace: runs one race level, from the racers appearing to the result. It owns the
// timing of the ghost's looks, the player's steering, the choice of obstacle set, the race
// tutorial hook, the revive flow and the cameras. The stage itself lives in
// GameManager::RaceStage; every assignment there calls the matching handler below, which
// hands the stage on to the racers and the ghost (NPCs in AllNpcs order, the ghost, the
// player).
//
// Look timing: Moving time counts toward a look while the race tutorial is done. The first
// look comes after m_LookInterval (10 s), each later one 13 s after the one before (the timer
// restarts at -3); the warning countdown starts 4 s before each look. Find, Grab and
// WaitReply time does not count.

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "race/RacePlayer.h"

namespace hh {

class HideGameJoystick;
class RaceBoss;
class RaceCharacter;
class RaceGamePanel;
class RaceNpc;
class RaceStageListener;
class VirtualCamera;

class GameModeRace : public Component {
public:
    static constexpr float kWarningLead = 4.f;      // seconds of warning before a look
    static constexpr float kTimerAfterLook = -3.f;  // where the look timer restarts

    // Scene data.
    std::vector<Ref<RaceNpc>> AllNpcs;
    Ref<RacePlayer> Player;
    Ref<RaceBoss> Boss;
    Ref<VirtualCamera> SceneEnterCamera;
    Ref<VirtualCamera> PrepareCamera;
    Ref<VirtualCamera> PlayCamera;
    Ref<HideGameJoystick> Joystick;
    Ref<RaceGamePanel> RaceGameUI;
    Ref<GameObject> EasyObs;
    Ref<GameObject> HardObs;

    // Racers not yet grabbed in this race: the NPCs, then the player.
    std::vector<Ref<RaceCharacter>> AllCharacters;
    float m_LookTimer = 0.f;
    float m_LookInterval = 10.f;
    bool m_HideCountDownShown = false;
    float m_CourseLength = 0.f;  // z from the player to its finish marker at Prepare
    bool m_IsRevived = false;    // the ghost can no longer take the player this race
    int m_RaceNumber = 0;        // counts Prepare stages: which race an answer belongs to

    // Stage handlers, called by GameManager when RaceStage is assigned.
    virtual void OnPrepareStage();
    virtual void OnMovingStage();
    virtual void OnFindStage();
    virtual void OnGrabStage();
    virtual void OnWaitReplay();
    virtual void OnSettlementStage();

    // The racer the ghost may take, or null when a revive protects the player.
    RaceCharacter* GrabCharacter(RaceCharacter& racer);
    // A collider's object entered the race tutorial zone.
    void OnEnterGuideTrigger(GameObject& other);
    // Closes the revive offer and requests the revive advertisement.
    virtual void RaceGameHide();
    // Closes the revive offer and asks for nothing: "Race again" after a lost race has had
    // its advertisement already.
    virtual void CloseReviveOffer();

    // The player's share of the course, unclamped; reaching 1 wins the race at once.
    float GetProgress();
    void ResetCourse();

    static void Reflect(Reflector<GameModeRace>& r);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Listener {
        Ref<Component> owner;
        RaceStageListener* listener = nullptr;  // the owner's interface
    };

    void EnsureListeners();
    void AddListener(Component& owner);
    void Notify(void (RaceStageListener::*stage)());
    Sequence PrepareSequence();
    void CountTowardLook();
    void Steer();
    void ShowJoystick(bool shown);
    void FollowPlayer(bool follow);
    void OnGuideTipClosed();
    // A revive answer acts only on the race that asked, while that race is still running:
    // the retry of a lost race asks after it has ended, and its answer finds the next race.
    bool ReviveStillWanted(int raceNumber) const;
    void OnReviveAdResult(bool earned);
    void OnReviveAdUnavailable();

    std::vector<Listener> m_StageListeners;
};

}  // namespace hh
