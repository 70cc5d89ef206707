/*
 * Start takes the material and the shared speed once; Update then picks a new atlas tile at each
 * whole step of scaled time and points the material at it. A speed changed after Start does not
 * reach this tile.
 */
#include "scenery/DanceFloor_RandomColours.h"

#include <cmath>
#include <glm/vec2.hpp>

#include "platform/data/Reflect.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scenery/DanceFloor_ChangeSpeed.h"

namespace hh {

void DanceFloor_RandomColours::Start() {
    auto* renderer = GetComponent<Renderer>();
    material_ = renderer ? renderer->material() : nullptr;
    if (!material_) {
        // Update uses the material unchecked, so it must not run without one.
        SetEnabled(false);
        return;
    }
    speed_ = DanceFloor_ChangeSpeed::animSpeed;
}

void DanceFloor_RandomColours::Update() {
    const float t = Time::time() * speed_;
    if (t > nextChangeTime_) {
        // At t = 3.2 the next change waits until t passes 4. A long frame that skips several whole
        // numbers still makes one change.
        nextChangeTime_ = std::floor(t) + 1.f;
        currentTileX_ = Random::Range(1, uvAnimationTileX);
        currentTileY_ = Random::Range(1, uvAnimationTileY);
    }
    const float tilesX = static_cast<float>(uvAnimationTileX);
    const float tilesY = static_cast<float>(uvAnimationTileY);
    // With 8 columns, column 3 starts at 3 / 8 = 0.375 and the scale shows 1 / 8 of the width.
    material_->SetMainTextureOffset(glm::vec2(static_cast<float>(currentTileX_) / tilesX,
                                              static_cast<float>(currentTileY_) / tilesY));
    material_->SetMainTextureScale(glm::vec2(1.f / tilesX, 1.f / tilesY));
}

void DanceFloor_RandomColours::Reflect(Reflector<DanceFloor_RandomColours>& r) {
    r.Field("uvAnimationTileX", &DanceFloor_RandomColours::uvAnimationTileX);
    r.Field("uvAnimationTileY", &DanceFloor_RandomColours::uvAnimationTileY);
}

HH_REGISTER_COMPONENT(DanceFloor_RandomColours);

}  // namespace hh
