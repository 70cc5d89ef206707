#pragma once
// HideObject: a disguise prop of a room. A character that holds it and stands still shows as
// the prop; the prop's outline tells the player whether the hider inside is safe and
// whether the hunter's guess hit. Resume puts it back where the room had it, empty, unsafe,
// with its own materials and a kinematic body.
//
// Outline materials are resources named by the stem of the prop's first material: the name
// up to the first space ("Bed (Instance)" -> "Bed"), after "Material/Yellow_", "Green_" or
// "Red_". The game ships all three for every stem a prop uses.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "hideandseek/OutlineColor.h"
#include "hideandseek/ResumeObject.h"

namespace hh {

class GameCharacter;
class Material;
class MeshRenderer;
class Rigidbody;

class HideObject : public ResumeObject {
public:
    bool m_IsSafe = false;
    glm::vec3 m_HomePos{0.f};  // world position at start
    Ref<Rigidbody> m_Body;     // first body under the prop, or none
    Ref<GameCharacter> m_Character;
    Ref<MeshRenderer> m_Renderer;
    std::vector<std::shared_ptr<Material>> m_BaseMaterials;  // the renderer's own copies

    // None gives back the prop's own materials; Yellow, Green and Red load the outline
    // material of the stem (a missing one leaves a null entry and one log line). Any other
    // value, or a prop without renderer or materials, changes nothing.
    void ChangeSeekOutLine(OutlineColor colour);
    // The prop's occupant; outlines it Yellow.
    void SetCharacter(GameCharacter* character);
    GameCharacter* GetCharacter() const { return m_Character.TryGet(); }
    bool IsSafe() const { return m_IsSafe; }
    glm::vec3 GetOriginalPos() const { return m_HomePos; }
    // Only during the hide phase: the safe flag, and Green (safe) or Yellow outline.
    void ChangeSafeMode(bool safe);

    // Kinematic again, no occupant, not safe, own materials, start placement. Does not
    // change whether the prop is shown.
    void Resume() override;

    static void Reflect(Reflector<HideObject>& r);

protected:
    void Start() override;

private:
    // Name up to the first space of the first own material; empty when there is none.
    std::string MaterialStem() const;
};

}  // namespace hh
