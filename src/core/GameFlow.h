#pragma once
// GameFlow: what the modes, the panels and the tutorial see of the game flow. The flow
// controller (GameManager, in flow/) drives the modes and the result panels, so it sits above
// them; they reach it through this base, which holds the level's shared result state and the
// two stage properties, and whose calls GameManager answers. GameManager registers itself
// here when it wakes.

#include <functional>

#include "core/GameMode.h"
#include "core/HideStage.h"
#include "core/RaceStage.h"
#include "core/SceneSetting.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class GameFlow : public Component {
public:
    // The awake flow controller (else the first in the scene); throws MissingReference when
    // the scene has none.
    static GameFlow& Instance();
    // True while a flow controller is registered (used where there may be none).
    static bool HasInstance();

    // Scene data the modes and panels read.
    Ref<GameObject> MainUI;
    Ref<GameObject> HideUI;
    Ref<GameObject> BeTheHunterUI;

    // Run-time state of the current level, shared with the modes.
    bool IsInBackground = false;
    hh::SceneSetting SceneSetting;
    int RaceGrabTime = 0;

    GameMode InnerType() const { return innerType_; }
    void SetInnerType(GameMode mode) { innerType_ = mode; }
    hh::HideStage HideStage() const { return hideStage_; }
    virtual void SetHideStage(hh::HideStage stage) = 0;
    hh::RaceStage RaceStage() const { return raceStage_; }
    virtual void SetRaceStage(hh::RaceStage stage) = 0;
    bool IsWin() const { return isWin_; }
    void SetIsWin(bool win) { isWin_ = win; }
    // The level's map: the stored index GameEnter prepared (0 when the game has no such map),
    // or the one chosen in the shop since. Everything that reports or counts it reads this.
    int MapIndex() const { return mapIndex_; }

    // Calls up to the flow controller.
    virtual void InnerGameStartTranstion() = 0;
    // The player chose this map in the shop (the index is already stored).
    virtual void ChooseMap(int index) = 0;
    virtual void ShowTransition(float seconds, std::function<void()> covered) = 0;
    virtual void UpdateGold() = 0;
    virtual void UpdateHideTime(int seconds) = 0;
    virtual void OnJotstickChange(bool released) = 0;
    virtual void OnSeekSliderFinshed() = 0;
    virtual void OnBeginMoveToSeek(bool found) = 0;
    virtual void OnSeekGrabFinished(int attempt, bool found) = 0;
    virtual void ReturnHome() = 0;

protected:
    // Makes this the flow that Instance answers with.
    void RegisterFlow();

    GameMode innerType_ = GameMode::HideAndSeek;
    hh::HideStage hideStage_ = hh::HideStage::RandomChoose;
    hh::RaceStage raceStage_ = hh::RaceStage::Prepare;
    bool isWin_ = false;
    int mapIndex_ = 0;  // the level's map (GameEnter or the map shop chose it)
};

}  // namespace hh
