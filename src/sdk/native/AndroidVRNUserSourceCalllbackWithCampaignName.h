#pragma once
// Receives where the player came from, with the campaign (Java interface
// "com.varno.vrn.idal.UserSourceCallbackWithType"). The registered callback runs at once on the
// native side's thread: it must not touch scene objects.

#include <string>

namespace hh::Varno {

class AndroidVRNUserSourceCalllbackWithCampaignName {
public:
    void onResult(bool isOrganic, const std::string& userSource, const std::string& campaignName);
};

}  // namespace hh::Varno
