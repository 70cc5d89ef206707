/*
 * Translates between layer names and indices using the project's PhysicsSettings, and combines
 * names into a bit mask.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/PhysicsSettings.h"

namespace hh {

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsSettings::Project().LayerIndex(name);
}

std::string LayerMask::LayerToName(int layer) {
    return PhysicsSettings::Project().LayerName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Skips unknown names, since shifting by -1 is undefined. Layers 0 and 2 give 1 | 4 = 5.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace hh
