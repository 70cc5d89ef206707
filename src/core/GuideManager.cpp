/*
 * Runs the tutorial prompts one at a time. CheckGuide either shows a prompt and stores the
 * caller's continuation, or runs that continuation at once. FinshGudieStage closes the prompt,
 * releases the stored work and sets the stage's bit in the mask. When the four teaching bits are
 * set it asks for the closing prompt, and finishing that one saves the mask. Start must run before
 * a tip is shown, because it loads the mask and finds the tip's button.
 */
#include "core/GuideManager.h"

#include <utility>

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "platform/data/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr int kTeachingStages = 15;  // StartDrag | Trampline | StopChange | SafeOutline

int Bit(GuideStage stage) {
    return static_cast<int>(stage);
}

}  // namespace

void GuideManager::Start() {
    m_DoneStages = GameSave::GetGuideStage();
    // The BeginHide bit alone decides this: a saved 17 (16 + 1) counts as finished although three
    // teaching stages are missing.
    m_IsFinshed = (m_DoneStages & Bit(GuideStage::BeginHide)) != 0;
    m_TipButton = Ref<Button>(&m_TipPanel->RequireComponent<Button>());
}

std::string GuideManager::TipText(GuideStage stage) {
    switch (stage) {
        case GuideStage::Trampline:
            return "Jumppad launches you to a certain spot";
        case GuideStage::StopChange:
            return "Stop moving to morph";
        case GuideStage::SafeOutline:
            return "Green outline indicates a good hiding spot";
        default:
            return "";
    }
}

bool GuideManager::CheckGuide(GuideStage stage, std::function<void()> continuation) {
    // A prompt already on screen blocks a new one, which would overwrite the continuation being
    // held. The refused stage is not marked done, so it can be asked for again.
    if (m_IsFinshed || (Bit(stage) & m_DoneStages) != 0 || m_GuidePanel->activeSelf()) {
        if (continuation)
            continuation();
        return false;
    }
    m_GuidePanel->SetActive(true);
    ShowGuideStage(stage, std::move(continuation), TipText(stage));
    return true;
}

void GuideManager::ShowGuideStage(GuideStage stage, std::function<void()> continuation,
                                  const std::string& text) {
    UiEvent<> fresh;
    fresh.AddListener([this, stage] { FinshGudieStage(stage); });
    // Held for every stage, but only the tip stages get a tap listener here. The start and closing
    // prompts rely on a call to FinshGudieStage from elsewhere.
    m_HeldContinuation = std::move(continuation);
    switch (stage) {
        case GuideStage::StartDrag:
            m_StartPanel->SetActive(true);
            m_TipPanel->SetActive(false);
            m_FinshPanel->SetActive(false);
            break;
        case GuideStage::Trampline:
        case GuideStage::StopChange:
        case GuideStage::SafeOutline:
            m_StartPanel->SetActive(false);
            m_TipPanel->SetActive(true);
            m_TipLab->SetText(text);
            m_FinshPanel->SetActive(false);
            // The three tips share one button. Adding a listener instead of replacing the event
            // would make a tap on a later tip finish the earlier stage too.
            m_TipButton->onClick() = std::move(fresh);  // earlier listeners are dropped
            break;
        case GuideStage::BeginHide:
            m_StartPanel->SetActive(false);
            m_TipPanel->SetActive(false);
            m_FinshPanel->SetActive(true);
            GameFlow::Instance().HideUI->SetActive(true);
            break;
    }
}

// Whoever closes the prompt on screen (its tap, or the stick's first touch closing every
// prompt) also lets the work it held back go on: a pad tip closed by the stick still
// launches the player.
void GuideManager::FinshGudieStage(GuideStage stage, std::function<void()> continuation) {
    // Closed before the continuations run, since CheckGuide refuses any new prompt while this
    // panel is active.
    m_GuidePanel->SetActive(false);
    // Emptied before the call, so held work that opens another prompt can store its own
    // continuation, and the old one cannot run twice.
    std::function<void()> held = std::exchange(m_HeldContinuation, {});
    if (held)
        held();
    if (continuation)
        continuation();
    // Tested only after the continuations: a finished tutorial still has to let the caller's work
    // go on.
    if (m_IsFinshed)
        return;
    m_DoneStages |= Bit(stage);
    if (stage == GuideStage::BeginHide) {
        m_IsFinshed = true;
        // The only save of the mask. Teaching stages done in a session that ends before this point
        // are shown again next time.
        GameSave::SetGuideStage(m_DoneStages);
    } else if (m_DoneStages == kTeachingStages) {
        CheckGuide(GuideStage::BeginHide);
    }
}

void GuideManager::Reflect(Reflector<GuideManager>& r) {
    r.Field("m_GuidePanel", &GuideManager::m_GuidePanel);
    r.Field("m_StartPanel", &GuideManager::m_StartPanel);
    r.Field("m_TipPanel", &GuideManager::m_TipPanel);
    r.Field("m_FinshPanel", &GuideManager::m_FinshPanel);
    r.Field("m_TipLab", &GuideManager::m_TipLab);
}

HH_REGISTER_COMPONENT(GuideManager);

}  // namespace hh
