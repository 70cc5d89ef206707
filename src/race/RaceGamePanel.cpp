/*
 * Drives the race HUD by switching scene objects on and off and by chaining scale tweens into
 * countdowns. The green and the red countdown share m_CountDown and CountDownStep; they differ in
 * colour and in the callback that ends them, which shows a sign. The revive offer counts
 * separately, with a run number that tells its current chain from an older one still waiting on a
 * tween. When the offer runs out or is closed, the panel is hidden and GameFlow moves to
 * Settlement.
 */
#include "race/RaceGamePanel.h"

#include <string>
#include <utility>

#include "core/GameFlow.h"
#include "core/SoundManager.h"
#include "platform/data/Reflect.h"
#include "platform/math/Color.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

constexpr const char* kCountDownSound = "CountDown";
constexpr const char* kGoSound = "倒计时1下";
constexpr const char* kAlarmSound = "警报";
constexpr const char* kReviveButtonEvent = "RV_Revive";

// Shows `value` on the text at scale 1 and grows it to 1.5 over a second, then runs next.
void GrowNumber(Text& text, int value, std::function<void()> next) {
    text.SetText(std::to_string(value));
    Transform& t = text.transform();
    // Back to 1 first, because the previous step left the text at 1.5 and the tween would have
    // nothing left to grow.
    t.SetLocalScale(glm::vec3(1.f));
    Tweens::LocalScale(t, glm::vec3(RaceGamePanel::kStepScale), RaceGamePanel::kStepSeconds)
        .OnComplete(std::move(next));
}

}  // namespace

// Hides every part that is shown on demand, so neither the saved scene nor an earlier race leaves
// a tip, sign or offer on screen.
void RaceGamePanel::OnEnable() {
    FindingTip->SetActive(false);
    GoTip->SetActive(false);
    HideTip->SetActive(false);
    CountDownText->gameObject().SetActive(false);
    GameSlider->gameObject().SetActive(false);
    TipPanel->gameObject().SetActive(false);
    WaitReplayPanel->SetActive(false);
}

void RaceGamePanel::ShowFindingTip() {
    FindingTip->SetActive(true);
}

void RaceGamePanel::HideFindingTip() {
    FindingTip->SetActive(false);
}

void RaceGamePanel::ShowGameSlider() {
    GameSlider->gameObject().SetActive(true);
}

void RaceGamePanel::HideGameSlider() {
    GameSlider->gameObject().SetActive(false);
}

void RaceGamePanel::UpdateGameSlider(float value) {
    GameSlider->SetValueWithoutNotify(value);
}

// ---- Start and warning countdowns ----

void RaceGamePanel::ShowGoCountDown() {
    // One more than the first number shown, because CountDownStep subtracts before it draws: 4
    // becomes 3, then 2, then 1, and the fourth call reaches 0 and ends the count three seconds
    // after it began.
    m_CountDown = kCountDownFrom;
    CountDownText->SetColor(Color(0.f, 1.f, 0.f, 1.f));
    // Played once for the whole count; the steps themselves make no sound.
    SoundManager::Instance().PlayAudioByName(kCountDownSound);
    CountDownStep(IfAlive(this, &RaceGamePanel::OnGoCountDownEnd));
}

void RaceGamePanel::ShowHideCountDown() {
    m_CountDown = kCountDownFrom;
    CountDownText->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    SoundManager::Instance().PlayAudioByName(kCountDownSound);
    CountDownStep(IfAlive(this, &RaceGamePanel::OnHideCountDownEnd));
}

// Each call handles one number and hands itself to the tween as the next step, so nothing here
// waits or polls. onEnd is copied from step to step and runs once, when the counter drops below 1.
void RaceGamePanel::CountDownStep(std::function<void()> onEnd) {
    m_CountDown -= 1;
    if (m_CountDown < 1) {
        // The number goes before onEnd runs, so it is off the screen when the sign comes up.
        CountDownText->gameObject().SetActive(false);
        onEnd();
        return;
    }
    CountDownText->gameObject().SetActive(true);
    GrowNumber(*CountDownText, m_CountDown,
               IfAlive(this, [onEnd](RaceGamePanel& panel) { panel.CountDownStep(onEnd); }));
}

void RaceGamePanel::OnGoCountDownEnd() {
    ShowSign(*GoTip, kGoSound);
}

void RaceGamePanel::OnHideCountDownEnd() {
    ShowSign(*HideTip, kAlarmSound);
}

// The hiding callback is tied to the sign and not to the panel, since the sign is all it touches.
void RaceGamePanel::ShowSign(GameObject& sign, const char* sound) {
    sign.SetActive(true);
    SoundManager::Instance().PlayAudioByName(sound);
    // Grows from wherever it is: from its second showing on it is already at 1.5.
    Tweens::LocalScale(sign.transform(), glm::vec3(kStepScale), kStepSeconds)
        .OnComplete(IfAlive(&sign, [](GameObject& shown) { shown.SetActive(false); }));
}

// ---- Tutorial tip ----

void RaceGamePanel::ShowGuideTip(std::function<void()> onClosed) {
    TipPanel->gameObject().SetActive(true);
    // The whole click event is replaced instead of gaining a listener. Showing the tip twice
    // therefore leaves one listener, and a tap cannot run the onClosed of an earlier showing.
    UiEvent<> fresh;
    fresh.AddListener(IfAlive(this, [onClosed = std::move(onClosed)](RaceGamePanel& panel) {
        panel.TipPanel->gameObject().SetActive(false);
        // An empty onClosed is allowed: the tap then just closes the tip.
        if (onClosed)
            onClosed();
    }));
    TipPanel->onClick() = std::move(fresh);
}

// ---- Revive offer ----

void RaceGamePanel::ShowWaitReplayPanel() {
    m_ReplayCountDown = kReplayFrom;
    // Each step carries the number of the offer it belongs to. Raising m_ReplayRun makes a step
    // left over from an earlier offer return before it touches the counter, which both offers
    // share.
    const int run = ++m_ReplayRun;
    ReplayCountDownText->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    // Must come before the first ReplayCountDownStep below, which runs at once and gives up if the
    // panel is not active.
    WaitReplayPanel->SetActive(true);
    // An earlier offer may have left the close button showing; it has to be earned again by
    // waiting.
    ReplayCloseBtn->gameObject().SetActive(false);
    UiEvent<> fresh;
    fresh.AddListener(IfAlive(this, &RaceGamePanel::OnReplayCloseClicked));
    ReplayCloseBtn->onClick() = std::move(fresh);
    VarnoSDKManager::Instance().OnButtonShowLogEvent(kReviveButtonEvent);
    ReplayCountDownStep(run, IfAlive(this, &RaceGamePanel::OnReplayCountDownEnd));
}

void RaceGamePanel::HideWaitReplayPanel() {
    WaitReplayPanel->SetActive(false);
}

// Works like CountDownStep, but a step can also end the chain silently, when a newer offer has
// started or the panel was hidden. In both cases onEnd is not called, so the stage is left to
// whoever hid or reopened the offer.
void RaceGamePanel::ReplayCountDownStep(int run, std::function<void()> onEnd) {
    // An offer shown again while its last count was between steps (an advertisement that
    // failed at once) counts alone, from its own start.
    if (run != m_ReplayRun)
        return;
    m_ReplayCountDown -= 1;
    if (!WaitReplayPanel->activeSelf())
        return;  // closed or taken: the count stops here
    if (m_ReplayCountDown < 1) {
        onEnd();
        return;
    }
    // With the numbers 5, 4, 3, 2, 1 at one second each, the button appears three seconds into the
    // offer and leaves two seconds to use it.
    if (m_ReplayCountDown == kCloseShownAt)
        ReplayCloseBtn->gameObject().SetActive(true);
    GrowNumber(*ReplayCountDownText, m_ReplayCountDown,
               IfAlive(this, [run, onEnd](RaceGamePanel& panel) {
                   panel.ReplayCountDownStep(run, onEnd);
               }));
}

// Changes the stage only while the offer is still up, so a revive already taken is not turned into
// a Settlement.
void RaceGamePanel::OnReplayCountDownEnd() {
    if (!WaitReplayPanel->activeSelf())
        return;
    WaitReplayPanel->SetActive(false);
    GameFlow::Instance().SetRaceStage(RaceStage::Settlement);
}

// Hiding the panel also ends the countdown: its pending step finds the panel inactive and returns,
// so it does not set Settlement a second time.
void RaceGamePanel::OnReplayCloseClicked() {
    WaitReplayPanel->SetActive(false);
    GameFlow::Instance().SetRaceStage(RaceStage::Settlement);
}

// The strings are the names scene data uses for these members, so they have to change together
// with it. Of the public calls, those without arguments are registered as methods;
// UpdateGameSlider and ShowGuideTip take arguments and are reached from code.
void RaceGamePanel::Reflect(Reflector<RaceGamePanel>& r) {
    r.Field("FindingTip", &RaceGamePanel::FindingTip);
    r.Field("GoTip", &RaceGamePanel::GoTip);
    r.Field("HideTip", &RaceGamePanel::HideTip);
    r.Field("CountDownText", &RaceGamePanel::CountDownText);
    r.Field("GameSlider", &RaceGamePanel::GameSlider);
    r.Field("TipPanel", &RaceGamePanel::TipPanel);
    r.Field("WaitReplayPanel", &RaceGamePanel::WaitReplayPanel);
    r.Field("ReplayCountDownText", &RaceGamePanel::ReplayCountDownText);
    r.Field("ReplayCloseBtn", &RaceGamePanel::ReplayCloseBtn);
    r.Method("ShowFindingTip", &RaceGamePanel::ShowFindingTip);
    r.Method("HideFindingTip", &RaceGamePanel::HideFindingTip);
    r.Method("ShowGameSlider", &RaceGamePanel::ShowGameSlider);
    r.Method("HideGameSlider", &RaceGamePanel::HideGameSlider);
    r.Method("ShowGoCountDown", &RaceGamePanel::ShowGoCountDown);
    r.Method("ShowHideCountDown", &RaceGamePanel::ShowHideCountDown);
    r.Method("ShowWaitReplayPanel", &RaceGamePanel::ShowWaitReplayPanel);
    r.Method("HideWaitReplayPanel", &RaceGamePanel::HideWaitReplayPanel);
}

HH_REGISTER_COMPONENT(RaceGamePanel);

}  // namespace hh
