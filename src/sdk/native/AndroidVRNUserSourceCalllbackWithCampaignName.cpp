/*
 * Logs the player's source and campaign, then hands both to the registered callback before
 * returning to the native side.
 */
#include "sdk/native/AndroidVRNUserSourceCalllbackWithCampaignName.h"

#include "sdk/config/VRNDebugger.h"
#include "sdk/facade/VRNSDKCallback.h"

namespace hh::Varno {

void AndroidVRNUserSourceCalllbackWithCampaignName::onResult(bool isOrganic,
                                                             const std::string& userSource,
                                                             const std::string& campaignName) {
    VRNDebugger::LogDebug(std::string("VRNCallback onCall, isOrganic : ") +
                          (isOrganic ? "True" : "False") + " , userSource : " + userSource +
                          " , campaignName : " + campaignName);
    // This answer has a slot of its own, so a callback registered for the answer without a
    // campaign stays in place.
    VRNSDKCallback::mVRNUserSourceCallbackWithCampaignName.CallAndClear(isOrganic, userSource,
                                                                        campaignName);
}

}  // namespace hh::Varno
