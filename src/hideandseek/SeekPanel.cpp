/*
 * Runs the guess display: a slider that fills while a guess is pending, a hit or miss picture, and
 * a marker per attempt. ChangeSeekSlider starts or cancels the fill, and Update advances it and
 * reports to GameFlow when it is full. ShowFindImg shows the result; OnFind passes it to the
 * attempt's marker and clears the picture.
 */
#include "hideandseek/SeekPanel.h"

#include "core/GameFlow.h"
#include "hideandseek/SeekLeftItem.h"
#include "platform/data/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace hh {
namespace {

// Frame deltas summed in single precision fall a hair short of 1 after exactly one second.
constexpr float kFullSlack = 1e-4f;

Ref<GameObject> Child(Transform& parent, const char* name) {
    Transform* t = parent.Find(name);
    return Ref<GameObject>(t ? &t->gameObject() : nullptr);
}

}  // namespace

void SeekPanel::Awake() {
    m_TipLab = Child(transform(), "TipLab");
    m_FindImg = Child(transform(), "FindImg");
    m_NoFindImg = Child(transform(), "NoFindImg");
    m_CenterImg = Child(transform(), "CenterImg");
    if (Transform* slider = transform().Find("SeekSlider"))
        m_SeekSlider = Ref<Image>(slider->gameObject().GetComponent<Image>());
}

void SeekPanel::OnEnable() {
    m_TipLab->SetActive(true);
    m_FindImg->SetActive(false);
    m_NoFindImg->SetActive(false);
    m_CenterImg->SetActive(true);
    ChangeSeekSlider(false);
}

void SeekPanel::Update() {
    if (!m_IsSliding)
        return;
    Image& slider = *m_SeekSlider;
    // The fill grows by elapsed seconds, so it is full after one second, for example 60 frames of
    // 1/60. With the slack, 0.9999 already counts as full.
    slider.SetFillAmount(slider.fillAmount() + Time::deltaTime());
    if (slider.fillAmount() < 1.f - kFullSlack)
        return;
    // This call also shows the centre image, so hiding it has to come after. Sliding is already
    // off when GameFlow is told, so one fill is reported once.
    ChangeSeekSlider(false);
    m_CenterImg->SetActive(false);
    m_TipLab->SetActive(false);
    GameFlow::Instance().OnSeekSliderFinshed();
}

void SeekPanel::ChangeSeekSlider(bool on) {
    m_IsSliding = on;
    // Zeroed when switching on and off alike, so a cancelled fill keeps no progress.
    m_SeekSlider->SetFillAmount(0.f);
    m_CenterImg->SetActive(!on);
}

void SeekPanel::ShowFindImg(bool found) {
    m_FindImg->SetActive(found);
    m_NoFindImg->SetActive(!found);
}

void SeekPanel::OnFind(int attempt, bool found) {
    // Attempts count from 1, so attempt 1 uses item 0. An attempt of 0 or one past the list makes
    // at() throw.
    m_ItemList.at(static_cast<size_t>(attempt - 1))->OnFind(found);
    // After the first and second attempt the tip and centre image return for another guess; after
    // the third they are left as they are.
    if (attempt <= 2) {
        m_TipLab->SetActive(true);
        m_CenterImg->SetActive(true);
    }
    m_FindImg->SetActive(false);
    m_NoFindImg->SetActive(false);
}

glm::vec3 SeekPanel::GetSeekRayPos() {
    return transform().position();
}

void SeekPanel::Reflect(Reflector<SeekPanel>& r) {
    r.Field("m_ItemList", &SeekPanel::m_ItemList);
}

HH_REGISTER_COMPONENT(SeekPanel);

}  // namespace hh
