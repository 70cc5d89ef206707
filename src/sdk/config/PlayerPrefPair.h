#pragma once
// One entry of an SDK configuration file, as the readers return it.

#include <string>

#include "sdk/config/VRNValue.h"

namespace hh::Varno {

struct PlayerPrefPair {
    std::string Key;
    // Text from the properties reader; text, a number or a flag from a property list.
    VRNValue Value;
};

}  // namespace hh::Varno
