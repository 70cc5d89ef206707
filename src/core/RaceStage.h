#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Stage of a race level; GameManager's setter hands each one to the race controller.
enum class RaceStage : int32_t {
    Prepare = 0,
    Moving = 1,
    Find = 2,
    Grab = 3,
    WaitReply = 4,
    Settlement = 5,
};

HH_ENUM_NAMES(RaceStage, {{RaceStage::Prepare, "Prepare"},
                          {RaceStage::Moving, "Moving"},
                          {RaceStage::Find, "Find"},
                          {RaceStage::Grab, "Grab"},
                          {RaceStage::WaitReply, "WaitReply"},
                          {RaceStage::Settlement, "Settlement"}});

}  // namespace hh
