/*
 * Numbers the stages of a hide-and-seek level and pairs each value with a printable name.
 */
#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Stage of a hide-and-seek level; GameManager's setter runs each stage's side effects.
enum class HideStage : int32_t {
    RandomChoose = 0,
    Hide = 1,
    GhostAppear = 2,
    HideSettlement = 3,
    SeekCountDown = 4,
    Seek = 5,
    MoveToSeek = 6,
    SeekSettlement = 7,
};

// GameManager looks names up here for its event log; a stage left out of this table would be
// logged as its bare number, so extend both lists together.
HH_ENUM_NAMES(HideStage, {{HideStage::RandomChoose, "RandomChoose"},
                          {HideStage::Hide, "Hide"},
                          {HideStage::GhostAppear, "GhostAppear"},
                          {HideStage::HideSettlement, "HideSettlement"},
                          {HideStage::SeekCountDown, "SeekCountDown"},
                          {HideStage::Seek, "Seek"},
                          {HideStage::MoveToSeek, "MoveToSeek"},
                          {HideStage::SeekSettlement, "SeekSettlement"}});

}  // namespace hh
