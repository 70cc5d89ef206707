/*
 * Adds a light to its scene's render system when it is enabled and removes it when it is disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

namespace hh {

void Light::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = scene().FindSystem<RenderSystem>())
        system->Remove(*this);
}

HH_REGISTER_COMPONENT(Light);

}  // namespace hh
