#pragma once
// RaceNpc: an NPC racer. It pops in at Prepare, runs to its finish marker whenever the race
// is Moving and freezes where it is while the ghost looks. Being seen adds one to the race's
// catch count; once eaten it is parked at its start, inactive, until the next race.

#include "race/RaceCharacter.h"
#include "race/RaceStageListener.h"

namespace hh {

class RaceNpc : public RaceCharacter, public RaceStageListener {
public:
    static constexpr float kPopInSeconds = 0.5f;
    static constexpr float kPopInScale = 0.01f;

    void OnPrepareStage() override;
    void OnMovingStage() override;
    void OnFindStage() override;
    void OnGrabStage() override {}
    void OnWaitReplyStage() override;
    void OnSettlementStage() override;

    void OnFind() override;
    void OnGrabFinish() override;
    // The race tutorial tip closed: off again toward the finish (the agent forgot its path
    // while it was off).
    void OnGuideFinsh() override;

    static void Reflect(Reflector<RaceNpc>& r);

private:
    void RunToFinish();
};

}  // namespace hh
