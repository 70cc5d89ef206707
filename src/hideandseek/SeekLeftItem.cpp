/*
 * Shows the state of one guess by switching four child images. Awake finds them by name, OnEnable
 * returns to the normal look whenever the item is shown, and OnFind sets all four, so its result
 * does not depend on what was visible before.
 */
#include "hideandseek/SeekLeftItem.h"

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

// A missing child gives an empty reference here instead of failing.
Ref<GameObject> Child(Transform& parent, const char* name) {
    Transform* t = parent.Find(name);
    return Ref<GameObject>(t ? &t->gameObject() : nullptr);
}

}  // namespace

void SeekLeftItem::Awake() {
    m_NormalImg = Child(transform(), "NomralImg");  // the child's name is spelled so
    m_FindImg = Child(transform(), "FindImg");
    m_ErrorImg = Child(transform(), "ErrorImg");
    m_SureImg = Child(transform(), "SureImg");
}

void SeekLeftItem::OnEnable() {
    m_NormalImg->SetActive(true);
    m_FindImg->SetActive(false);
    m_ErrorImg->SetActive(false);
    m_SureImg->SetActive(false);
}

void SeekLeftItem::OnFind(bool found) {
    m_NormalImg->SetActive(!found);
    m_ErrorImg->SetActive(!found);
    m_FindImg->SetActive(found);
    m_SureImg->SetActive(found);
}

void SeekLeftItem::Reflect(Reflector<SeekLeftItem>&) {}

HH_REGISTER_COMPONENT(SeekLeftItem);

}  // namespace hh
