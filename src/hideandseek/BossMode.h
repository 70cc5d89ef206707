#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Which role the acting ghost plays: the searching ghost or the player's hunter.
enum class BossMode : int32_t {
    Hide = 0,
    Seek = 1,
};

HH_ENUM_NAMES(BossMode, {{BossMode::Hide, "Hide"}, {BossMode::Seek, "Seek"}});

}  // namespace hh
