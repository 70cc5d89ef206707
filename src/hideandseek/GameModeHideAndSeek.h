#pragma once
// GameModeHideAndSeek: one hide-and-seek round on the current map. Enabling it starts the
// round: the arrow spins for 5 s and stops on a character, which turns into the ghost, and
// every character gets a disguise prop. An NPC ghost means the player hides for 50 s, then
// the ghost searches and grabs three props; the player loses at the first pick that is the
// player's prop. When the arrow stops on the player, the player is the hunter and makes
// three guesses instead.

#include <glm/vec3.hpp>
#include <vector>

#include "hideandseek/GhostModel.h"
#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace hh {

class GameBoss;
class GameCharacter;
class HideGameJoystick;
class HideObject;
class HideSetting;
class NavMeshAgent;
class SeekSetting;

class GameModeHideAndSeek : public Component {
public:
    static constexpr float RandomChooseTime = 5.0f;
    static constexpr float HideTime = 50.0f;

    // Scene data.
    std::vector<GhostModel> m_GhostModels;  // by ghost-skin index
    Ref<GameObject> m_Arrow;
    Ref<GameObject> m_Selection;
    Ref<GameObject> m_GhostDisappearEffect;
    float m_RotateSpeed = 200.f;  // degrees per second
    std::vector<Ref<GameCharacter>> m_AllPlayers;
    Ref<GameCharacter> m_Player;
    Ref<HideGameJoystick> m_Joystick;
    Ref<GameObject> m_EnterSkin;
    float m_SeekAngleSpeed = 1.f;  // degrees per physics step of the hunter's aim

    // Round state.
    Ref<GameObject> m_Ghost;
    Ref<GameBoss> m_SelectionGhost;
    Ref<HideSetting> m_HideSetting;
    Ref<SeekSetting> m_SeekSetting;
    glm::vec3 m_LookAroundPos{0.f};
    std::vector<Ref<HideObject>> m_UnsafeTargets;
    std::vector<Ref<HideObject>> m_SafeTargets;
    double m_SpinStartTime = 0.0;  // game-clock seconds
    bool m_ArrowStopped = false;
    bool m_SpinUntilPlayer = false;
    double m_HideStartTime = 0.0;  // game-clock seconds
    bool m_HideTimeUp = false;
    Ref<GameObject> m_ChosenCharacter;
    SequenceHandle m_GhostSearchRoutine;
    bool m_InTutorial = false;
    int m_MoveToSeekTime = 0;

    // Hide phase.
    void OnHideReady();

    // Hunter role.
    void BeTheHunter();
    virtual void OnHunterAdCallback(bool rewarded);
    void OnHunterAdClosed() { OnHunterAdCallback(false); }
    void SeekCountDown();
    virtual void BeginSeek();
    virtual void MoveToSeek(GameObject* prop);
    void ShowSeekEndPose();

    // True when the ghost has stopped at its target (no path pending, within its stopping
    // distance, and no path or zero velocity).
    bool IsGhostArrived() const;

    static void Reflect(Reflector<GameModeHideAndSeek>& r);

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Set-up and the role draw.
    void SetUpRound();
    void UpdateRandomChoice();
    void PickPointedCharacter();
    void OnArrowStopped();
    void SpawnShowGhost();
    void OnShowGhostSpawned();
    void AssignProps();

    // Hide phase.
    Sequence HideSequence();
    void MovePlayer();
    void UpdateHideCountdown();

    // The ghost's search.
    Sequence GhostSearchSequence();
    Sequence PlayerCaughtSequence();
    void BuildGhostTargets();
    bool ChooseGhostTarget();
    void BeginGrab();
    void FinishGrab();
    void ResetRound();

    // Hunter role.
    void Aim();
    Sequence SeekGrabSequence(Ref<HideObject> hideObj, bool isPlayer, glm::vec3 beginPos,
                              glm::vec3 targetPos);

    // The player's "YOU" label (its hide tip) over its figure, when the scene has one.
    void ShowPlayerMarker(bool show);
    NavMeshAgent* GhostAgent() const;
    double Now() const;
};

}  // namespace hh
