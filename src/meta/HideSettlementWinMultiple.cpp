/*
 * Steps a marker over multiplier slots and writes the product into the coin label, which is also
 * where the payout is read back from. Update drives Step until OnAdBtnClick sets IsFrozen, and
 * enabling the component again clears that flag. The strip's music is started on enabling and
 * stopped on disabling.
 */
#include "meta/HideSettlementWinMultiple.h"

#include <cctype>
#include <string>

#include "core/SoundManager.h"
#include "meta/SettlementText.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr float kStepSeconds = 0.5f;

// The multiplier of a slot: the last character of its text, a decimal digit.
int SlotMultiplier(const std::string& text) {
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back())))
        return text.back() - '0';
    Debug::LogWarning("Multiplier slot text '" + text + "' does not end in a digit; using 1.");
    return 1;
}

}  // namespace

// Enabling puts the base back to 300, so an amount given to SetBaseNum lasts only if it is set
// after the strip is shown. The marker and label stay as they are until the first step, just over
// half a second later.
void HideSettlementWinMultiple::OnEnable() {
    CurrentIndex = 6;
    BaseNum = 300;
    LastStepTime = Time::time();
    IsFrozen = false;
    SoundManager::Instance().PlayBgmByName("转盘");
}

void HideSettlementWinMultiple::OnDisable() {
    // Torn down after the sound manager (a window closed on a result card): no music to stop.
    if (SoundManager::HasInstance())
        SoundManager::Instance().StopBgm();
}

void HideSettlementWinMultiple::Update() {
    if (IsFrozen)
        return;
    if (Time::time() - LastStepTime > kStepSeconds)
        Step();
}

void HideSettlementWinMultiple::Step() {
    // Timing restarts from the current frame, so one long frame causes a single step, not several.
    LastStepTime = Time::time();
    ++CurrentIndex;
    if (CurrentIndex > static_cast<int>(MultipleTextList.size()) - 1)
        CurrentIndex = 0;
    Text& slot = *MultipleTextList.at(static_cast<size_t>(CurrentIndex));
    glm::vec3 p = MultipleSign->localPosition();
    // Only x is taken from the slot, in local coordinates, so the marker and the slots need
    // parents with the same horizontal origin.
    MultipleSign->SetLocalPosition({slot.transform().localPosition().x, p.y, 0.f});
    // A base of 300 over a slot ending in 5 gives "+1500".
    CoinLab->SetText("+" + std::to_string(BaseNum * SlotMultiplier(slot.text())));
}

int HideSettlementWinMultiple::OnAdBtnClick() {
    IsFrozen = true;
    return SettlementText::AmountAfterFirstCharacter(CoinLab->text(), BaseNum);
}

void HideSettlementWinMultiple::Reflect(Reflector<HideSettlementWinMultiple>& r) {
    r.Field("MultipleTextList", &HideSettlementWinMultiple::MultipleTextList);
    r.Field("MultipleSign", &HideSettlementWinMultiple::MultipleSign);
    r.Field("CoinLab", &HideSettlementWinMultiple::CoinLab);
}

HH_REGISTER_COMPONENT(HideSettlementWinMultiple);

}  // namespace hh
