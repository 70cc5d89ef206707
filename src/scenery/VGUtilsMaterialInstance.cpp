/*
 * Mirrors two colour fields into a renderer's material: Start fetches the material and records the
 * current colours, and Update compares each frame and writes a colour only when its field has
 * changed.
 */
#include "scenery/VGUtilsMaterialInstance.h"

#include "platform/data/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace hh {

void VGUtilsMaterialInstance::Start() {
    auto* renderer = GetComponent<Renderer>();
    material_ = renderer ? renderer->material() : nullptr;
    if (!material_) {
        SetEnabled(false);
        return;
    }
    lastMainColor_ = MainColor;
    lastEmissionColor_ = EmissionColor;
}

void VGUtilsMaterialInstance::Update() {
    // A colour set on the material by other code stays until the field itself changes, because
    // only the fields are compared.
    if (MainColor != lastMainColor_) {
        lastMainColor_ = MainColor;
        material_->SetColor(MainColor);
    }
    if (EmissionColor != lastEmissionColor_) {
        lastEmissionColor_ = EmissionColor;
        material_->SetColor("_EmissionColor", EmissionColor);
    }
}

void VGUtilsMaterialInstance::Reflect(Reflector<VGUtilsMaterialInstance>& r) {
    r.Field("MainColor", &VGUtilsMaterialInstance::MainColor);
    r.Field("EmissionColor", &VGUtilsMaterialInstance::EmissionColor);
}

HH_REGISTER_COMPONENT(VGUtilsMaterialInstance);

}  // namespace hh
