#pragma once
// DanceFloor_RandomColours: one dance floor tile. Its material's main texture is an atlas of
// uvAnimationTileX x uvAnimationTileY colour tiles; the tile shows one of them and jumps to
// another random one whenever game time x speed passes a whole number, so a floor of these
// tiles changes all its colours together, speed times a second. Without a renderer it
// disables itself.

#include <memory>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Material;

class DanceFloor_RandomColours : public Component {
public:
    int uvAnimationTileX = 8;
    int uvAnimationTileY = 8;

    float speed() const { return speed_; }
    int currentTileX() const { return currentTileX_; }
    int currentTileY() const { return currentTileY_; }

    static void Reflect(Reflector<DanceFloor_RandomColours>& r);

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Material> material_;
    float speed_ = 0.f;
    float nextChangeTime_ = 0.f;
    int currentTileX_ = 0;
    int currentTileY_ = 0;
};

}  // namespace hh
