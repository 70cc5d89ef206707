#pragma once
// GameBoss: the acting ghost of hide-and-seek. The round controller walks it with its
// navigation agent, switches its animation layers between the searching ghost (Hide) and the
// player's hunter (Seek) and names the prop to grab; the ghost's animation clips then call
// the grab handlers by name, so the prop lands in a hand and is eaten (a hider inside) or
// thrown away (an empty prop).
//
// A grab: SetGrabedTarget(prop); OnGhostGrabTarget() raises "Eat" or "Throw"; the clip calls
// OnGrabPlayer / OnSeekGrabPlayer, then the eat or throw handler; the controller ends it with
// OnGhostGrabTargetFinish(). The animation events need this component on the Animator's
// object.

#include <string>

#include "hideandseek/BossMode.h"
#include "hideandseek/ResumeObject.h"

namespace hh {

class Animator;
class NavMeshAgent;

class GameBoss : public ResumeObject {
public:
    // Scene data.
    Ref<Transform> m_HandTransform;       // hand of the searching ghost's grab
    Ref<Transform> m_RightHandTransform;  // hand of the hunter's grab
    Ref<GameObject> m_SeekCamera;
    Ref<GameObject> m_SeekSettlementCamera;
    Ref<Transform> m_LookAtTrans;

    Ref<GameObject> m_GrabTarget;  // set by the round controller
    bool m_IsThrowing = false;
    bool m_IsEating = false;

    // Layer weights of the Animator on this object: "HideLayer" / "SeekLayer" 1 and 0 for
    // Hide, 0 and 1 for Seek.
    void ChangeAnimtorControlLayer(BossMode mode);
    void SetGrabedTarget(GameObject* target) { m_GrabTarget = target; }
    // "Eat" when the target prop has an occupant, else "Throw".
    void OnGhostGrabTarget();
    // Ends the grab; after an eat, a death sound ("死亡1" or "死亡2") and the music stops.
    void OnGhostGrabTargetFinish();
    void OnShowEndPose(bool show);
    bool IsMoving() const;
    void PlayAnimatorState(const std::string& state);

    // Animation events. The int the grab events carry is not used.
    void OnGrabPlayer(int unused);
    void OnEatPlayer();
    void OnThrowPlayer();
    void OnSeekGrabPlayer(int unused);
    void OnSeekEatPlayer();
    void OnSeekThrowPlayer();

    static void Reflect(Reflector<GameBoss>& r);

protected:
    void Update() override;

private:
    Animator* FirstAnimator() const;
    void GrabInto(Transform& hand);
    void EatTarget();
    void ThrowTarget(glm::vec3 direction);

    mutable Ref<Animator> animatorCache_;
    mutable Ref<NavMeshAgent> agentCache_;
};

}  // namespace hh
