#pragma once
// GameManager: where the game as a whole stands. It prepares the home screen for the level
// (the level counter chooses the mode), starts the level, owns the two stage properties
// whose every assignment opens and closes panels and hands control to the mode
// controllers, aims the hunter's search ray, and pays out a finished level. The modes and
// panels below it reach it through GameFlow.

#include <functional>
#include <string>

#include "core/GameFlow.h"
#include "core/Singleton.h"

namespace hh {

class GameModeHideAndSeek;
class GameModeRace;
class HeadPanel;
class SeekPanel;
class TransitionPanel;

class GameManager : public Singleton<GameManager, GameFlow> {
public:
    // Scene data.
    Ref<GameObject> SettingUI;
    Ref<GameObject> SettlementUI;  // carries the SettlementPanel
    Ref<GameObject> ShopUI;
    Ref<GameObject> HunterCountDownUI;
    Ref<GameObject> RaceCountDownUI;
    Ref<SeekPanel> SeekUI;
    Ref<HeadPanel> HeadUI;
    Ref<TransitionPanel> TransitionUI;
    Ref<GameModeHideAndSeek> HideAndSeek;
    Ref<GameModeRace> RaceGame;
    Ref<GameObject> DoorMan;

    // Run-time state of the current level.
    Ref<GameObject> SeekTarget;
    int SeekFoundCount = 0;
    Ref<GameObject> CurrentSceneObject;
    bool SkipFailInterstitial = false;

    // Stage machines.
    void SetHideStage(hh::HideStage stage) override;
    void SetRaceStage(hh::RaceStage stage) override;

    // Flow.
    void GameEnter();
    void InnerGameStartTranstion() override;
    void InnerGameStart();
    void ChangeScene(int index);
    // The player chose this map in the shop (the index is already stored): a hide-and-seek
    // level shows it at once; a race level keeps its course on screen but starts, and
    // reports, as played in the chosen map.
    void ChooseMap(int index) override;
    void ShowTransition(float seconds, std::function<void()> covered) override;
    void UpdateGold() override;
    void UpdateHideTime(int seconds) override;

    // Hunter aim.
    void OnJotstickChange(bool released) override;
    void OnSeekSliderFinshed() override;
    void OnBeginMoveToSeek(bool found) override;
    void OnSeekGrabFinished(int attempt, bool found) override;

    // Navigation between home, shop and settings.
    void ReturnHome() override;
    void OpenShop();
    void OpenSetting();
    void CloseSetting();

    // Result-panel buttons.
    void HideGameSettlementFinish();
    void HideGameAdSettlementFinish();
    void SeekGameSettlementFinish();
    void SeekGameAdSettlementFinish();
    void RaceGameSettlementFinish();
    void RaceGameAdSettlementFinish();

    static void Reflect(Reflector<GameManager>& r);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool IsSeeking() const;
    // The prop under the aim mark (active objects on the "HideObject" layer), or null.
    GameObject* AimedProp() const;
    void LeaveResult();
    void PayAndReenter(int gold);
    // 300 x the multiplier the hide-win strip shows, which also freezes the strip.
    int MultipliedHideWin();
    // A rewarded-ad result: onEarned when the reward was earned, otherwise the fallback.
    static std::function<void(bool)> EarnedOr(std::function<void()> onEarned,
                                              std::function<void()> otherwise);
    void PayAndRestart(int gold);
    void HideStageRow(hh::HideStage stage);
    void RaceStageRow(hh::RaceStage stage);

    int hideObjectLayer_ = -1;  // the props' layer, looked up once at Awake
};

}  // namespace hh
