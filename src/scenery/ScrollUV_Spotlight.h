#pragma once
// ScrollUV_Spotlight: slides its renderer's main texture across the surface at a steady speed
// (texture widths per second of game time), every physics step while isScrolling;
// DoActivateTrigger switches the scrolling off and on. Without a renderer it disables itself.

#include <memory>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Material;

class ScrollUV_Spotlight : public Component {
public:
    float horizontalScrollSpeed = 0.5f;
    float verticalScrollSpeed = 0.5f;
    bool isScrolling = true;

    void DoActivateTrigger() { isScrolling = !isScrolling; }

    static void Reflect(Reflector<ScrollUV_Spotlight>& r);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace hh
