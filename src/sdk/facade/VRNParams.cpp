/*
 * Builds the table of online parameter defaults on the first call and hands out the same one
 * afterwards; each value is an int32_t or a string.
 */
#include "sdk/facade/VRNParams.h"

#include <cstdint>

#include "sdk/facade/VRNEnums.h"

namespace hh {

const std::map<std::string, Varno::VRNValue>& VRNParams::OnlineParamDic() {
    static const std::map<std::string, Varno::VRNValue> table = {
        {VRNEnumName(VRNParamKey::RemoveAdsShowCount), int32_t{4}},
        {VRNEnumName(VRNParamKey::LevelList), std::string("1,78,72,70,64,65,4,66")},
        {VRNEnumName(VRNParamKey::HasBlock), int32_t{0}},
    };
    return table;
}

}  // namespace hh
