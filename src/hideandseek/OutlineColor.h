#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Outline of a disguise prop: its own look, or the hider / guess colours.
enum class OutlineColor : int32_t {
    None = 0,
    Yellow = 1,
    Green = 2,
    Red = 3,
};

HH_ENUM_NAMES(OutlineColor, {{OutlineColor::None, "None"},
                             {OutlineColor::Yellow, "Yellow"},
                             {OutlineColor::Green, "Green"},
                             {OutlineColor::Red, "Red"}});

}  // namespace hh
