// The SDK's properties file, parsed and applied to its settings as the configuration reader
// does.

#include "FuzzTarget.h"
#include "sdk/config/VRNLoadConfig.h"
#include "sdk/config/VRNProperties.h"

HH_FUZZ_TARGET(properties) {
    hh::fuzz::Quiet();
    std::vector<hh::Varno::PlayerPrefPair> pairs;
    for (auto& entry : hh::Varno::VRNProperties::Parse(hh::fuzz::Text(data, size)))
        pairs.push_back({entry.first, entry.second});
    hh::Varno::VRNLoadConfig::ApplyConfig(pairs);
    return 0;
}
