/*
 * Counts down with the label's own text as the counter. OnEnable writes the start value and calls
 * Tick, which lowers it by one and starts a one-second tween that calls Tick again. At zero the
 * stage changes to Seek and the panel hides itself.
 */
#include "hideandseek/HunterCountDownPanel.h"

#include <string>

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace hh {

void HunterCountDownPanel::Awake() {
    if (Transform* lab = transform().Find("CountDownLab"))
        m_CountDownLab = Ref<Text>(lab->gameObject().GetComponent<Text>());
}

void HunterCountDownPanel::OnEnable() {
    // The 4 is not seen, since Tick turns it into 3 within the same call. The label then shows 2
    // after one second and 1 after two, and the hunt starts after three.
    m_CountDownLab->SetText("4");
    Tick();
}

void HunterCountDownPanel::Tick() {
    int n = 0;
    try {
        n = std::stoi(m_CountDownLab->text()) - 1;
    } catch (const std::exception&) {
        n = 0;  // a label that is not a number ends the count
    }
    if (n <= 0) {
        GameFlow::Instance().SetHideStage(HideStage::Seek);
        gameObject().SetActive(false);
        return;
    }
    Text& label = *m_CountDownLab;
    label.SetText(std::to_string(n));
    // The previous tween left the label at 1.5, so each number starts again from 1.
    label.transform().SetLocalScale(glm::vec3(1.f));
    // A countdown hidden part-way never starts the hunt later.
    Tweens::LocalScale(label.transform(), glm::vec3(1.5f), 1.0f)
        .OnComplete(IfActive(this, &HunterCountDownPanel::Tick));
}

void HunterCountDownPanel::Reflect(Reflector<HunterCountDownPanel>&) {}

HH_REGISTER_COMPONENT(HunterCountDownPanel);

}  // namespace hh
