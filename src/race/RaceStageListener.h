#pragma once

namespace hh {

// Everything that reacts to the stages of a race: the racers and the ghost. The race
// controller calls one operation per stage change, to every listener in its fixed order.
class RaceStageListener {
public:
    virtual ~RaceStageListener() = default;
    virtual void OnPrepareStage() = 0;
    virtual void OnMovingStage() = 0;
    virtual void OnFindStage() = 0;
    virtual void OnGrabStage() = 0;
    virtual void OnWaitReplyStage() = 0;
    virtual void OnSettlementStage() = 0;
};

}  // namespace hh
