/*
 * Turns trigger events into the safe flag of a prop. Entering filters by safeList and goes
 * straight to the prop, while leaving reaches the prop through the character that holds it.
 */
#include "hideandseek/SafeTrigger.h"

#include <algorithm>

#include "core/GuideManager.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/data/Reflect.h"
#include "platform/physics/Collider.h"

namespace hh {

// Compares object identity, not names; an entry that resolves to null matches nothing.
bool SafeTrigger::Lists(const GameObject& object) const {
    return std::any_of(safeList.begin(), safeList.end(),
                       [&](const Ref<GameObject>& entry) { return entry.TryGet() == &object; });
}

void SafeTrigger::OnTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (!Lists(object))
        return;
    // An object in safeList has to carry a HideObject itself.
    HideObject& prop = object.RequireComponent<HideObject>();
    prop.ChangeSafeMode(true);
    GameCharacter* occupant = prop.GetCharacter();
    if (occupant != nullptr && occupant->m_IsPlayer)
        GuideManager::Instance().CheckGuide(GuideStage::SafeOutline);
}

void SafeTrigger::OnTriggerExit(Collider& other) {
    auto* character = other.gameObject().GetComponent<GameCharacter>();
    if (character == nullptr)
        return;
    // safeList is not consulted here: whatever prop the character holds loses its flag, and a
    // character without one changes nothing.
    if (HideObject* prop = character->m_HideObj.TryGet())
        prop->ChangeSafeMode(false);
}

void SafeTrigger::Reflect(Reflector<SafeTrigger>& r) {
    r.Field("safeList", &SafeTrigger::safeList);
}

HH_REGISTER_COMPONENT(SafeTrigger);

}  // namespace hh
