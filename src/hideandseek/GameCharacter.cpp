/*
 * Switches one character between body and prop on a single signal: whether its agent has a path.
 * SetHideObj supplies the prop and turns the agent on; from then on Update polls the path and
 * calls Change2HideObj or ChangeBack, and LateUpdate places the on-screen tip to match. The body
 * renderer's enabled flag and the prop's active flag hold which shape is showing. Turning back can
 * spawn a timed effect, which pendingEffects_ tracks until it is destroyed.
 */
#include "hideandseek/GameCharacter.h"

#include <algorithm>
#include <glm/vec2.hpp>

#include "core/GuideManager.h"
#include "hideandseek/FirstInChildren.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/PlayerMarker.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/data/ObjectCloner.h"
#include "platform/data/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/ui/RectTransform.h"

namespace hh {

void GameCharacter::Start() {
    ResumeObject::Start();
    m_Agent = gameObject().GetComponentInChildren<NavMeshAgent>();
    // Stays off until SetHideObj, so the agent cannot walk the character before it has a prop.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    m_BodyRenderer = gameObject().GetComponentInChildren<SkinnedMeshRenderer>();
}

Animator* GameCharacter::FirstAnimator() const {
    return FirstInChildren(gameObject(), animatorCache_);
}

void GameCharacter::Update() {
    // An eaten character keeps whichever shape it had, and its IsMoving animation flag is no
    // longer refreshed.
    if (m_IsEaten)
        return;
    bool moving = IsMoving();
    if (Animator* animator = FirstAnimator())
        animator->SetBool("IsMoving", moving);
    if (!m_HideObj)
        return;
    // Reached every frame while a prop is held, so both calls test the current state and switch
    // nothing once the shape is right.
    if (moving)
        ChangeBack();
    else
        Change2HideObj();
}

void GameCharacter::LateUpdate() {
    if (!m_HideTipUI || !m_HideTipUI->activeSelf())
        return;
    Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    // Turned into its prop, the character's marker points at the prop from just above it.
    const bool overProp = ShowsProp();
    const glm::vec3 anchor = overProp ? PropTop() : m_HideTipTrans->position();
    glm::vec3 screen = camera->WorldToScreenPoint(anchor);
    if (auto* marker = m_HideTipUI->GetComponent<PlayerMarker>())
        marker->Place(glm::vec2(screen), overProp);
    else if (auto* rect = m_HideTipUI->GetComponent<RectTransform>())
        rect->SetScreenPosition(glm::vec2(screen));
    else
        m_HideTipUI->transform().SetPosition(screen);
}

bool GameCharacter::ShowsProp() const {
    return m_HideObj && m_HideObj->gameObject().activeInHierarchy() && m_BodyRenderer &&
           !m_BodyRenderer->enabled();
}

glm::vec3 GameCharacter::PropTop() const {
    const glm::vec3 foot = m_HideObj->transform().position();
    if (!m_HideObj->m_Renderer)
        return foot;
    const Bounds box = m_HideObj->m_Renderer->bounds();
    // With a box top at y 1.0 the anchor sits at 1.15. The box centre gives x and z because a
    // prop's pivot need not be in its middle.
    return {box.center.x, box.max().y + kMarkerGap, box.center.z};
}

void GameCharacter::SetHideObj(HideObject* prop) {
    m_HideObj = prop;
    if (prop == nullptr)
        return;
    Transform& propTransform = prop->transform();
    // Parented first, so that the zero local position puts the prop's pivot on the character's
    // origin wherever it stood on the map.
    propTransform.SetParent(&transform(), true);
    propTransform.SetLocalPosition(glm::vec3(0.f));
    if (m_Agent)
        m_Agent->SetEnabled(true);
    prop->SetCharacter(this);
}

bool GameCharacter::IsMoving() const {
    return m_Agent && m_Agent->hasPath();
}

void GameCharacter::Change2HideObj() {
    if (m_BodyRenderer && m_BodyRenderer->enabled())
        m_BodyRenderer->SetEnabled(false);
    GameObject& prop = m_HideObj->gameObject();
    if (!prop.activeSelf())
        prop.SetActive(true);
    // ChangeBack sets the flag and this clears it, so the guide is checked once per stop, not on
    // every still frame.
    if (m_IsPlayer && m_WasChangedBack) {
        GuideManager::Instance().CheckGuide(GuideStage::StopChange);
        m_WasChangedBack = false;
    }
}

void GameCharacter::ChangeBack() {
    // Read before the body is enabled, since afterwards nothing would show that it had been
    // hidden. It is false on later walking frames, so each turn back gives one effect.
    bool turningBack = m_BodyRenderer && !m_BodyRenderer->enabled();
    if (turningBack)
        m_BodyRenderer->SetEnabled(true);
    if (m_HideObj && m_HideObj->gameObject().activeSelf())
        m_HideObj->gameObject().SetActive(false);
    m_WasChangedBack = true;
    // Last, so that a broken effect template cannot keep the character hidden.
    if (turningBack)
        SpawnChangeEffect();
}

void GameCharacter::SpawnChangeEffect() {
    // Without a template there is no effect; a hidden character shows none.
    if (!m_ChangeEffect.IsSet() || !isActiveAndEnabled())
        return;
    GameObject& effect =
        Instantiate(*m_ChangeEffect, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    // Listed before the timer starts, so OnDisable can find the effect if the character is
    // disabled within the second.
    pendingEffects_.emplace_back(&effect);
    sequences().Start(DestroyChangeEffect(Ref<GameObject>(&effect)));
}

// The Ref is taken by value because the coroutine outlives the caller's temporary.
Sequence GameCharacter::DestroyChangeEffect(Ref<GameObject> effect) {
    co_await Wait(kChangeEffectSeconds);
    std::erase(pendingEffects_, effect);
    if (effect)
        scene().Destroy(*effect);
}

void GameCharacter::OnDisable() {
    // The timed destroy stops with this character; the effects must not outlive it.
    for (const Ref<GameObject>& effect : pendingEffects_) {
        if (effect)
            scene().Destroy(*effect);
    }
    pendingEffects_.clear();
}

void GameCharacter::ShowHideTip(bool show) {
    m_HideTipUI->SetActive(show);
}

void GameCharacter::PlayAnimatorState(const std::string& state) {
    if (Animator* animator = FirstAnimator())
        animator->Play(state);
}

void GameCharacter::Resume() {
    ResumeObject::Resume();
    // Dropped before ChangeBack, which therefore leaves the former prop's active state alone.
    m_HideObj.Reset();
    m_IsEaten = false;
    if (m_Agent)
        m_Agent->SetEnabled(false);
    // Must precede ChangeBack, because SpawnChangeEffect skips an inactive character.
    gameObject().SetActive(true);
    ChangeBack();
}

void GameCharacter::Reflect(Reflector<GameCharacter>& r) {
    r.Base<ResumeObject>();
    r.Field("m_ChangeEffect", &GameCharacter::m_ChangeEffect);
    r.Field("m_HideTipUI", &GameCharacter::m_HideTipUI);
    r.Field("m_HideTipTrans", &GameCharacter::m_HideTipTrans);
    r.Field("m_IsPlayer", &GameCharacter::m_IsPlayer);
    r.Method("ChangeBack", &GameCharacter::ChangeBack);
    r.Method("Change2HideObj", &GameCharacter::Change2HideObj);
    r.Method("OnEat", &GameCharacter::OnEat);
}

HH_REGISTER_COMPONENT(GameCharacter);

}  // namespace hh
