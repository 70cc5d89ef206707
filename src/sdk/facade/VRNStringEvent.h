#pragma once
// Event and parameter names the SDK layer sends on its own.

#include <string_view>

namespace hh::Varno {

class VRNStringEvent {
public:
    static constexpr std::string_view Event_Sort_VRNInner_ad_button_show = "ad_button_show";
    static constexpr std::string_view Event_Type_VRNInner_ad_position = "ad_position";
};

}  // namespace hh::Varno
