#pragma once
// Layer names and masks of the project (see PhysicsSettings). A mask has bit i set for
// layer i; queries take masks, game objects carry one layer index 0..31.

#include <initializer_list>
#include <string>
#include <string_view>

namespace hh {

class LayerMask {
public:
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace hh
