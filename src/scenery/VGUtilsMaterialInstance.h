#pragma once
// VGUtilsMaterialInstance: gives its renderer its own material and pushes later changes of
// MainColor and EmissionColor to it (for example from an animation of the two fields). The
// colours present at start are not pushed: the material keeps its own until one changes.
// Without a renderer it disables itself.

#include <memory>

#include "platform/data/Reflector.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hh {

class Material;

class VGUtilsMaterialInstance : public Component {
public:
    Color MainColor = Color::White();
    Color EmissionColor = Color::Black();

    const std::shared_ptr<Material>& material() const { return material_; }

    static void Reflect(Reflector<VGUtilsMaterialInstance>& r);

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Material> material_;
    Color lastMainColor_;
    Color lastEmissionColor_;
};

}  // namespace hh
