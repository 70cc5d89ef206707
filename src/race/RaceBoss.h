#pragma once
// RaceBoss: the ghost beside the race course. While the racers run it glides along z, level
// with TargetTrans. When the race controller declares a look (Find) it opens its vision cone;
// the cone reports the first racer it sees in the open, and when the controller lets the
// ghost take it, the look ends with a catch: the racer is pulled into the hand over 2 s and
// eaten over 2 s more. At most one racer per look.
//
// A look without a catch ends when the look animation (the state entered while "IsFind" is
// set) calls OnFindFinish by name; a look in which the cone sees nothing the ghost may take
// lasts until then.

#include <glm/vec3.hpp>

#include "hideandseek/IFieldOfViewListener.h"
#include "hideandseek/ResumeObject.h"
#include "platform/sequence/Sequence.h"
#include "race/RaceStageListener.h"

namespace hh {

class Animator;
class FieldOfView;
class GameModeRace;
class RaceCharacter;

class RaceBoss : public ResumeObject, public RaceStageListener, public IFieldOfViewListener {
public:
    static constexpr float kConeOpenSeconds = 1.f;
    static constexpr float kPullSeconds = 2.f;
    static constexpr float kChewSeconds = 2.f;

    // Scene data.
    Ref<Transform> TargetTrans;  // the ghost keeps level with its z while the racers run
    Ref<GameModeRace> RaceGame;
    Ref<Transform> HandTrans;  // a caught racer is pulled to its position
    Ref<FieldOfView> FieldComp;
    Ref<GameObject> WaveFx;  // suction effect, replayed at every grab

    Ref<Animator> m_Animator;
    glm::vec3 m_SpawnPos{0.f};
    Ref<RaceCharacter> m_TargetCharacter;  // the racer caught in this look

    void OnPrepareStage() override;
    void OnMovingStage() override;
    void OnFindStage() override;
    void OnGrabStage() override;
    void OnWaitReplyStage() override;
    void OnSettlementStage() override;

    // From the vision cone, with the racer its scan found (possibly several times a look).
    void SetTargetCharacter(IFieldOfViewTarget& racer) override;
    // Ends the look: Grab after a catch, otherwise Moving. Ignored outside Find, so a late
    // call from the look animation cannot start a second grab.
    void OnFindFinish();
    // Ends a grab; the race runs on unless it is over or waiting for a revive.
    void OnEatFinish();

    static void Reflect(Reflector<RaceBoss>& r);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void SetLookFlags(bool find, bool grab);
    Sequence FindSequence();
    Sequence GrabSequence();
};

}  // namespace hh
