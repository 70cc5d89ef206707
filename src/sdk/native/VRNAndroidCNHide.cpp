/*
 * Sets its object's active state once, on waking, from the channel that VRNSDKManager reports.
 */
#include "sdk/native/VRNAndroidCNHide.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "sdk/facade/VRNSDKManager.h"

namespace hh::Varno {

void VRNAndroidCNHide::Awake() {
    gameObject().SetActive(VRNSDKManager::Instance().GetChannel() == AppChannel::GooglePlay);
}

}  // namespace hh::Varno

HH_REGISTER_COMPONENT(hh::Varno::VRNAndroidCNHide);
