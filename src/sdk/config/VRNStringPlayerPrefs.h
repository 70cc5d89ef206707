#pragma once

#include <string_view>

namespace hh::Varno {

class VRNStringPlayerPrefs {
public:
    // Prefix of every key the SDK layer keeps in the player prefs through VRNUtils.
    static constexpr std::string_view VARNO_PREFIX = "Varno_";
};

}  // namespace hh::Varno
