#pragma once
// RaceGamePanel: the race HUD. A tip while the racers gather, the green 3-2-1 start countdown
// with its "go" sign, the progress bar, the red warning countdown with the alarm and the
// "hide" sign before every look, the race tutorial tip, and the revive offer with its own
// 5-second countdown. The race controller drives it; its one decision of its own is to end
// the race, lost, when the revive offer runs out or is closed.
//
// Every count is a chain of 1-second scale tweens: each step shows the number, grows it from
// scale 1 to 1.5 over 1 s and runs the next step when the tween completes.

#include <functional>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Button;
class Slider;
class Text;

class RaceGamePanel : public Component {
public:
    static constexpr float kStepSeconds = 1.f;
    static constexpr float kStepScale = 1.5f;
    static constexpr int kCountDownFrom = 4;  // shows 3, 2, 1
    static constexpr int kReplayFrom = 6;     // shows 5, 4, 3, 2, 1
    static constexpr int kCloseShownAt = 2;   // the close button appears with this number

    // Scene data.
    Ref<GameObject> FindingTip;
    Ref<GameObject> GoTip;
    Ref<GameObject> HideTip;
    Ref<Text> CountDownText;
    Ref<Slider> GameSlider;
    Ref<Button> TipPanel;
    Ref<GameObject> WaitReplayPanel;  // its revive button is bound to GameModeRace.RaceGameHide
    Ref<Text> ReplayCountDownText;
    Ref<Button> ReplayCloseBtn;

    int m_CountDown = kCountDownFrom;
    int m_ReplayCountDown = kReplayFrom;
    // Counts the revive offers shown; a step of an earlier offer's countdown stops.
    int m_ReplayRun = 0;

    void ShowFindingTip();
    void HideFindingTip();
    void ShowGameSlider();
    void HideGameSlider();
    // The slider clamps; its change event is not raised.
    void UpdateGameSlider(float value);
    void ShowGoCountDown();
    void ShowHideCountDown();
    // Shows the tutorial tip; a tap closes it and runs onClosed (only the newest one).
    void ShowGuideTip(std::function<void()> onClosed);
    void ShowWaitReplayPanel();
    void HideWaitReplayPanel();

    static void Reflect(Reflector<RaceGamePanel>& r);

protected:
    void OnEnable() override;

private:
    void CountDownStep(std::function<void()> onEnd);
    void OnGoCountDownEnd();
    void OnHideCountDownEnd();
    // Shows a sign with its sound and hides it after one growing step.
    void ShowSign(GameObject& sign, const char* sound);
    void ReplayCountDownStep(int run, std::function<void()> onEnd);
    void OnReplayCountDownEnd();
    void OnReplayCloseClicked();
};

}  // namespace hh
