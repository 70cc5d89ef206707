#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// How a figure crosses an off-mesh link.
enum class OffMeshLinkMoveMethod : int32_t {
    Teleport = 0,     // no motion: the link is completed at once
    NormalSpeed = 1,  // a straight line at the agent's own speed
    Parabola = 2,     // a hop over 0.5 s, arched only when the far end is higher
    Curve = 3,        // a straight line plus the height of an editable curve
};

HH_ENUM_NAMES(OffMeshLinkMoveMethod, {{OffMeshLinkMoveMethod::Teleport, "Teleport"},
                                      {OffMeshLinkMoveMethod::NormalSpeed, "NormalSpeed"},
                                      {OffMeshLinkMoveMethod::Parabola, "Parabola"},
                                      {OffMeshLinkMoveMethod::Curve, "Curve"}});

}  // namespace hh
