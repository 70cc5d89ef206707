#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Which of the two games the current level plays.
enum class GameMode : int32_t { HideAndSeek = 0, Race = 1 };

HH_ENUM_NAMES(GameMode, {{GameMode::HideAndSeek, "HideAndSeek"}, {GameMode::Race, "Race"}});

}  // namespace hh
