// The property-list reader, and its pairs as the SDK configuration reader makes them.

#include "FuzzTarget.h"
#include "platform/plist/PlistXmlReader.h"
#include "sdk/config/VRNLoadPlistConfig.h"

HH_FUZZ_TARGET(plist) {
    hh::fuzz::Quiet();
    std::string_view text = hh::fuzz::Text(data, size);
    hh::PlistXmlReader::Parse(text);
    hh::Varno::VRNLoadPlistConfig::PairsFromText(text, "Configs/GB/vrn_config.plist");
    return 0;
}
