/*
 * Translates a switch's text key into a FunctionType and passes it with its state to the callback
 * registered through VRNSDKCallback.
 */
#include "sdk/native/AndroidFunctionSwitchCalllback.h"

#include <optional>
#include <stdexcept>

#include "sdk/facade/VRNEnums.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::Varno {

void AndroidFunctionSwitchCalllback::onFunctionSwitchResult(const std::string& functionKey,
                                                            bool functionSwitch) {
    std::optional<FunctionType> type = VRNEnumFromName<FunctionType>(functionKey);
    if (!type)
        throw std::invalid_argument("'" + functionKey + "' is not a FunctionType");
    // Call, unlike CallAndClear, leaves the slot filled, so later switches reach the same
    // callback.
    VRNSDKCallback::mFunctionSwitchCalllback.Call(*type, functionSwitch);
}

}  // namespace hh::Varno
