/*
 * Switches a prop's look and safe flag while hiders use it and undoes both for the next round.
 * Start caches the renderer, its materials and the body; outline changes either put that cached
 * list back or load a material named after its first entry, so Start has to run first.
 * ChangeSafeMode works in one stage only, while Resume clears the flag and the occupant in any
 * stage.
 */
#include "hideandseek/HideObject.h"

#include <string>

#include "core/GameFlow.h"
#include "hideandseek/GameCharacter.h"
#include "platform/data/Reflect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

// Null stands for a value without an outline material; ChangeSeekOutLine then leaves the look
// alone.
const char* OutlinePrefix(OutlineColor colour) {
    switch (colour) {
        case OutlineColor::Yellow:
            return "Material/Yellow_";
        case OutlineColor::Green:
            return "Material/Green_";
        case OutlineColor::Red:
            return "Material/Red_";
        default:
            return nullptr;
    }
}

}  // namespace

void HideObject::Start() {
    ResumeObject::Start();
    m_HomePos = transform().position();
    m_Renderer = GetComponent<MeshRenderer>();
    if (m_Renderer)
        m_BaseMaterials = m_Renderer->materials();
    m_Body = gameObject().GetComponentInChildren<Rigidbody>();
    if (m_Body)
        m_Body->SetIsKinematic(true);
}

// A name without a space is kept whole, because find returns npos and substr then runs to the end.
std::string HideObject::MaterialStem() const {
    if (m_BaseMaterials.empty() || !m_BaseMaterials.front())
        return {};
    const std::string& name = m_BaseMaterials.front()->name();
    return name.substr(0, name.find(' '));
}

void HideObject::ChangeSeekOutLine(OutlineColor colour) {
    // A prop without a renderer has no look to change.
    MeshRenderer* renderer = m_Renderer.TryGet();
    if (renderer == nullptr)
        return;
    if (colour == OutlineColor::None) {
        renderer->SetMaterials(m_BaseMaterials);
        return;
    }
    const char* prefix = OutlinePrefix(colour);
    std::string stem = MaterialStem();
    if (prefix == nullptr || stem.empty())
        return;
    // The single outline material replaces the whole list on the renderer. m_BaseMaterials is not
    // touched, so None and Resume can bring the old look back.
    renderer->SetMaterials({Resources::Load<Material>(prefix + stem)});
}

void HideObject::SetCharacter(GameCharacter* character) {
    m_Character = character;
    ChangeSeekOutLine(OutlineColor::Yellow);
}

void HideObject::ChangeSafeMode(bool safe) {
    // Trigger events outside the hide phase must not alter the flag the ghost's search sorts by,
    // nor repaint an outline.
    if (GameFlow::Instance().HideStage() != HideStage::Hide)
        return;
    m_IsSafe = safe;
    ChangeSeekOutLine(safe ? OutlineColor::Green : OutlineColor::Yellow);
}

void HideObject::Resume() {
    if (m_Body)
        m_Body->SetIsKinematic(true);
    m_Character.Reset();
    m_IsSafe = false;
    if (MeshRenderer* renderer = m_Renderer.TryGet())
        renderer->SetMaterials(m_BaseMaterials);
    ResumeObject::Resume();
}

void HideObject::Reflect(Reflector<HideObject>& r) {
    r.Base<ResumeObject>();
    r.Field("m_IsSafe", &HideObject::m_IsSafe);
}

HH_REGISTER_COMPONENT(HideObject);

}  // namespace hh
