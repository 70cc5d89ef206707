#pragma once
// GameCharacter: one hide-and-seek character, the player or an NPC. It walks with its
// navigation agent; holding a prop, it shows as the prop while it stands still and as itself
// while it walks. Turning back into itself shows a short change effect. Once eaten by the
// ghost it freezes until Resume.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "hideandseek/ResumeObject.h"
#include "platform/sequence/Sequence.h"

namespace hh {

class Animator;
class HideObject;
class NavMeshAgent;
class SkinnedMeshRenderer;

class GameCharacter : public ResumeObject {
public:
    static constexpr double kChangeEffectSeconds = 1.0;
    // World units between the top of the prop and the marker that points at it.
    static constexpr float kMarkerGap = 0.15f;

    Ref<GameObject> m_ChangeEffect;  // scene data: template of the change effect
    Ref<HideObject> m_HideObj;
    Ref<GameObject> m_HideTipUI;    // scene data: tip that follows the character on screen
    Ref<Transform> m_HideTipTrans;  // scene data: the point the tip follows
    bool m_IsPlayer = false;
    Ref<SkinnedMeshRenderer> m_BodyRenderer;
    Ref<NavMeshAgent> m_Agent;
    bool m_IsEaten = false;
    bool m_WasChangedBack = false;

    // Gives the character its prop: parented under the character at its origin (world
    // rotation and scale kept), the agent enabled, the prop's occupant set. Null clears it.
    void SetHideObj(HideObject* prop);
    // The agent exists and has a path.
    bool IsMoving() const;
    // Shows the prop instead of the body. Requires a prop.
    void Change2HideObj();
    // Shows the body instead of the prop; the change effect appears only when the body was
    // hidden.
    void ChangeBack();
    void ShowHideTip(bool show);
    void OnEat() { m_IsEaten = true; }
    void PlayAnimatorState(const std::string& state);

    // Start placement, no prop, not eaten, agent disabled, object active, shown as itself.
    void Resume() override;

    static void Reflect(Reflector<GameCharacter>& r);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Shown as its prop: the prop is out and the body hidden.
    bool ShowsProp() const;
    // Just above the middle of the top of the prop's drawn box.
    glm::vec3 PropTop() const;
    Animator* FirstAnimator() const;
    void SpawnChangeEffect();
    Sequence DestroyChangeEffect(Ref<GameObject> effect);

    // Change effects waiting for their end; they go with the character if it is disabled.
    std::vector<Ref<GameObject>> pendingEffects_;

    mutable Ref<Animator> animatorCache_;
};

}  // namespace hh
