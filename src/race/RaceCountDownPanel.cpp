/*
 * Uses the label's text as the counter: each step lowers it by one and starts a growth tween,
 * whose end calls the next step. At zero the object hides itself.
 */
#include "race/RaceCountDownPanel.h"

#include <string>

#include "platform/data/Reflect.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr float kStepSeconds = 1.f;
constexpr float kStepScale = 1.5f;

}  // namespace

void RaceCountDownPanel::Awake() {
    Transform* label = transform().Find(kLabelName);
    if (label == nullptr)
        throw MissingReference("RaceCountDownPanel on '" + name() + "' has no child '" +
                               kLabelName + "'.");
    m_CountDownLab = label->GetComponent<Text>();
}

void RaceCountDownPanel::OnEnable() {
    // One above the first number shown, because Step subtracts first: 4 turns into 3 at once.
    m_CountDownLab->SetText("4");
    Step();
}

void RaceCountDownPanel::Step() {
    // The label must hold a number here, since std::stoi throws on other text.
    int value = std::stoi(m_CountDownLab->text()) - 1;
    if (value <= 0) {
        gameObject().SetActive(false);
        return;
    }
    m_CountDownLab->SetText(std::to_string(value));
    Transform& label = m_CountDownLab->transform();
    // The previous tween left the label at kStepScale.
    label.SetLocalScale(glm::vec3(1.f));
    Tweens::LocalScale(label, glm::vec3(kStepScale), kStepSeconds)
        .OnComplete(IfAlive(this, &RaceCountDownPanel::Step));
}

void RaceCountDownPanel::Reflect(Reflector<RaceCountDownPanel>&) {}

HH_REGISTER_COMPONENT(RaceCountDownPanel);

}  // namespace hh
