#pragma once
// GameManager: where the game as a whole stands. It prepares the home screen for the level
// (the level counter chooses the mode), starts the level, owns the two stage properties
// whose every assignment opens and closes panels and hands control to the mode
// controllers, aims the hunter's search ray, and pays out a finished level.

#include <functional>
#include <string>

#include "core/GameMode.h"
#include "core/HideStage.h"
#include "core/RaceStage.h"
#include "core/SceneSetting.h"
#include "core/Singleton.h"

namespace hh {

class GameModeHideAndSeek;
class GameModeRace;
class HeadPanel;
class SeekPanel;
class TransitionPanel;

class GameManager : public Singleton<GameManager> {
public:
    // Scene data.
    Ref<GameObject> MainUI;
    Ref<GameObject> SettingUI;
    Ref<GameObject> SettlementUI;  // carries the SettlementPanel
    Ref<GameObject> ShopUI;
    Ref<GameObject> HideUI;
    Ref<GameObject> BeTheHunterUI;
    Ref<GameObject> HunterCountDownUI;
    Ref<GameObject> RaceCountDownUI;
    Ref<SeekPanel> SeekUI;
    Ref<HeadPanel> HeadUI;
    Ref<TransitionPanel> TransitionUI;
    Ref<GameModeHideAndSeek> HideAndSeek;
    Ref<GameModeRace> RaceGame;
    Ref<GameObject> DoorMan;

    // Run-time state of the current level.
    bool IsInBackground = false;
    hh::SceneSetting SceneSetting;
    int RaceGrabTime = 0;
    Ref<GameObject> SeekTarget;
    int SeekFoundCount = 0;
    Ref<GameObject> CurrentSceneObject;
    bool SkipFailInterstitial = false;

    GameMode InnerType() const { return innerType_; }
    void SetInnerType(GameMode mode) { innerType_ = mode; }
    hh::HideStage HideStage() const { return hideStage_; }
    void SetHideStage(hh::HideStage stage);
    hh::RaceStage RaceStage() const { return raceStage_; }
    void SetRaceStage(hh::RaceStage stage);
    bool IsWin() const { return isWin_; }
    void SetIsWin(bool win) { isWin_ = win; }
    // The level's map: the stored index GameEnter prepared (0 when the game has no such map),
    // or the one chosen in the shop since. Everything that reports or counts it reads this.
    int MapIndex() const { return mapIndex_; }

    // Flow.
    void GameEnter();
    void InnerGameStartTranstion();
    void InnerGameStart();
    void ChangeScene(int index);
    // The player chose this map in the shop (the index is already stored): a hide-and-seek
    // level shows it at once; a race level keeps its course on screen but starts, and
    // reports, as played in the chosen map.
    void ChooseMap(int index);
    void ShowTransition(float seconds, std::function<void()> covered);
    void UpdateGold();
    void UpdateHideTime(int seconds);

    // Hunter aim.
    void OnJotstickChange(bool released);
    void OnSeekSliderFinshed();
    void OnBeginMoveToSeek(bool found);
    void OnSeekGrabFinished(int attempt, bool found);

    // Navigation between home, shop and settings.
    void ReturnHome();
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
    void PayAndReenter(int gold);
    // 300 x the multiplier the hide-win strip shows, which also freezes the strip.
    int MultipliedHideWin();
    // A rewarded-ad result: onEarned when the reward was earned, otherwise the fallback.
    static std::function<void(bool)> EarnedOr(std::function<void()> onEarned,
                                              std::function<void()> otherwise);
    void PayAndRestart(int gold);
    void HideStageRow(hh::HideStage stage);
    void RaceStageRow(hh::RaceStage stage);

    GameMode innerType_ = GameMode::HideAndSeek;
    hh::HideStage hideStage_ = hh::HideStage::RandomChoose;
    hh::RaceStage raceStage_ = hh::RaceStage::Prepare;
    bool isWin_ = false;
    int hideObjectLayer_ = -1;  // the props' layer, looked up once at Awake
    int mapIndex_ = 0;          // the level's map (GameEnter or the map shop chose it)
};

}  // namespace hh
