#pragma once

#include <cstdint>

#include "platform/data/EnumTable.h"

namespace hh {

// Tutorial stages, as bit flags of the persisted "Guidestage" mask.
enum class GuideStage : int32_t {
    StartDrag = 1,
    Trampline = 2,
    StopChange = 4,
    SafeOutline = 8,
    BeginHide = 16,
};

HH_ENUM_NAMES(GuideStage, {{GuideStage::StartDrag, "StartDrag"},
                           {GuideStage::Trampline, "Trampline"},
                           {GuideStage::StopChange, "StopChange"},
                           {GuideStage::SafeOutline, "SafeOutline"},
                           {GuideStage::BeginHide, "BeginHide"}});

}  // namespace hh
