/*
 * Drives the ghost's animations and carries out what happens to the prop it grabs.
 * OnGhostGrabTarget chooses between eating and throwing by whether a character occupies
 * m_GrabTarget. The animation events then move the prop into a hand and either hide it or push it
 * away, and OnGhostGrabTargetFinish ends the chosen animation. m_GrabTarget must be set before the
 * grab starts, and m_IsEating carries the choice through to the sounds and the finish.
 */
#include "hideandseek/GameBoss.h"

#include "core/SoundManager.h"
#include "hideandseek/FirstInChildren.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/animation/Animator.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

// "1" or "2", each with probability 1/2.
std::string OneOrTwo() {
    // The integer Range leaves out its upper bound, so 3 is never drawn. The digit completes a
    // sound name, so each name built with it needs both a 1 and a 2 variant.
    return std::to_string(Random::Range(1, 3));
}

// Null covers two cases, a target without a HideObject and a HideObject with nobody in it. Both
// make the ghost throw the target.
GameCharacter* OccupantOf(const GameObject& target) {
    const auto* prop = target.GetComponent<HideObject>();
    return prop ? prop->GetCharacter() : nullptr;
}

}  // namespace

// Looks the animator up through the cache, so when the visible model changes, the next call finds
// the active one. Null means no animator is active, and the callers then skip their animation
// work.
Animator* GameBoss::FirstAnimator() const {
    return FirstInChildren(gameObject(), animatorCache_);
}

void GameBoss::Update() {
    if (Animator* animator = FirstAnimator())
        animator->SetBool("IsMoving", IsMoving());
}

// Gives one layer full weight and the other none: Seek sets HideLayer to 0 and SeekLayer to 1. A
// value outside the enum leaves both weights as they were.
void GameBoss::ChangeAnimtorControlLayer(BossMode mode) {
    float hide = 0.f;
    float seek = 0.f;
    switch (mode) {
        case BossMode::Hide:
            hide = 1.f;
            break;
        case BossMode::Seek:
            seek = 1.f;
            break;
        default:
            return;
    }
    Animator& animator = gameObject().RequireComponent<Animator>();
    animator.SetLayerWeight(animator.GetLayerIndex("HideLayer"), hide);
    animator.SetLayerWeight(animator.GetLayerIndex("SeekLayer"), seek);
}

// Dereferences m_GrabTarget without a check, so it must be set by now. Without an active animator
// neither flag is set.
void GameBoss::OnGhostGrabTarget() {
    Animator* animator = FirstAnimator();
    if (animator == nullptr)
        return;
    if (OccupantOf(*m_GrabTarget) != nullptr) {
        animator->SetBool("Eat", true);
        m_IsEating = true;
    } else {
        animator->SetBool("Throw", true);
        m_IsThrowing = true;
    }
}

void GameBoss::OnGhostGrabTargetFinish() {
    Animator* animator = FirstAnimator();
    if (animator == nullptr)
        return;
    // The flag decides here, not the target, because EatTarget may already have detached and
    // hidden the prop.
    if (m_IsEating) {
        animator->SetBool("Eat", false);
        m_IsEating = false;
        SoundManager& sound = SoundManager::Instance();
        sound.PlayAudioByName("死亡" + OneOrTwo());
        // Ends the chewing sound that GrabInto started as background music.
        sound.StopBgm();
    } else {
        animator->SetBool("Throw", false);
        m_IsThrowing = false;
    }
}

void GameBoss::OnShowEndPose(bool show) {
    if (Animator* animator = FirstAnimator())
        animator->SetBool("EndPose", show);
}

// A ghost counts as moving while its agent has a path; without an active agent it counts as
// standing.
bool GameBoss::IsMoving() const {
    const auto* agent = FirstInChildren(gameObject(), agentCache_);
    return agent != nullptr && agent->hasPath();
}

void GameBoss::PlayAnimatorState(const std::string& state) {
    if (Animator* animator = FirstAnimator())
        animator->Play(state);
}

// ---- Animation events ----

void GameBoss::GrabInto(Transform& hand) {
    GameObject& target = *m_GrabTarget;
    // Made kinematic before it is attached, so that physics does not pull the prop out of the
    // hand.
    if (auto* body = target.GetComponentInChildren<Rigidbody>())
        body->SetIsKinematic(true);
    target.transform().SetParent(&hand, true);
    // SetParent keeps the world pose, so the prop must then be moved to the hand's origin; its
    // rotation stays as it was.
    target.transform().SetLocalPosition(glm::vec3(0.f));
    // Relies on OnGhostGrabTarget having run before the animation event; a thrown prop is picked
    // up without these sounds.
    if (m_IsEating) {
        std::string k = OneOrTwo();
        SoundManager& sound = SoundManager::Instance();
        sound.PlayBgmByName("鬼吃人咀嚼声");
        sound.PlayAudioByName("被吃叫声" + k);
    }
}

// The prop is detached first so that it does not stay under the hand, and the occupant is told
// while the prop is still active.
void GameBoss::EatTarget() {
    GameObject& target = *m_GrabTarget;
    target.transform().SetParent(nullptr, true);
    if (GameCharacter* occupant = OccupantOf(target))
        occupant->OnEat();
    target.SetActive(false);
}

void GameBoss::ThrowTarget(glm::vec3 direction) {
    GameObject& target = *m_GrabTarget;
    target.transform().SetParent(nullptr, true);
    if (auto* body = target.GetComponentInChildren<Rigidbody>()) {
        // A kinematic body ignores forces, so GrabInto's setting has to be undone before the push.
        body->SetIsKinematic(false);
        body->AddForce(direction, ForceMode::Force);
    }
}

// Animation events can arrive with no target or hand assigned, in which case nothing is moved. The
// seek variant differs only in using the right hand.
void GameBoss::OnGrabPlayer(int) {
    Debug::Log("OnGrabPlayer");
    if (!m_GrabTarget || !m_HandTransform)
        return;
    GrabInto(*m_HandTransform);
}

void GameBoss::OnSeekGrabPlayer(int) {
    Debug::Log("OnGrabPlayer");
    if (!m_GrabTarget || !m_RightHandTransform)
        return;
    GrabInto(*m_RightHandTransform);
}

void GameBoss::OnEatPlayer() {
    Debug::Log("OnEatPlayer");
    if (m_GrabTarget)
        EatTarget();
}

void GameBoss::OnSeekEatPlayer() {
    Debug::Log("OnEatPlayer");
    if (m_GrabTarget)
        EatTarget();
}

void GameBoss::OnThrowPlayer() {
    Debug::Log("OnThrowPlayer");
    // Thrown backwards, against the ghost's facing; the seek variant throws forwards.
    if (m_GrabTarget)
        ThrowTarget(-transform().forward());
}

void GameBoss::OnSeekThrowPlayer() {
    Debug::Log("OnThrowPlayer");
    if (m_GrabTarget)
        ThrowTarget(transform().forward());
}

void GameBoss::Reflect(Reflector<GameBoss>& r) {
    r.Base<ResumeObject>();
    r.Field("m_HandTransform", &GameBoss::m_HandTransform);
    r.Field("m_RightHandTransform", &GameBoss::m_RightHandTransform);
    r.Field("m_SeekCamera", &GameBoss::m_SeekCamera);
    r.Field("m_SeekSettlementCamera", &GameBoss::m_SeekSettlementCamera);
    r.Field("m_LookAtTrans", &GameBoss::m_LookAtTrans);
    // The animation events find their handlers by these names, so renaming one here also means
    // changing the clips that call it.
    r.Method("OnGhostGrabTarget", &GameBoss::OnGhostGrabTarget);
    r.Method("OnGhostGrabTargetFinish", &GameBoss::OnGhostGrabTargetFinish);
    r.Method("OnGrabPlayer", &GameBoss::OnGrabPlayer);
    r.Method("OnEatPlayer", &GameBoss::OnEatPlayer);
    r.Method("OnThrowPlayer", &GameBoss::OnThrowPlayer);
    r.Method("OnSeekGrabPlayer", &GameBoss::OnSeekGrabPlayer);
    r.Method("OnSeekEatPlayer", &GameBoss::OnSeekEatPlayer);
    r.Method("OnSeekThrowPlayer", &GameBoss::OnSeekThrowPlayer);
}

HH_REGISTER_COMPONENT(GameBoss);

}  // namespace hh
