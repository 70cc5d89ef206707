#pragma once
// Finds and reads the property-list form of the SDK configuration ("Configs/<region>/
// vrn_config.plist" below the data path, or an XML property list loaded as a resource). The
// root must be a dictionary; each entry becomes one pair: text, whole numbers (64-bit), reals
// (stored as single-precision floats), flags, dates (their ISO 8601 text) and data (the raw
// bytes). Arrays and dictionaries inside are skipped with a warning line. Binary property
// lists are not read (see PlistXmlReader). A missing file gives the path followed by
// " Not Exist!" as an error line; a malformed one an error line naming the problem. Either
// way the result is empty. Blocks while it reads; meant for start-up on the main thread.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/PlayerPrefPair.h"

namespace hh::Varno {

class VRNLoadPlistConfig {
public:
    static constexpr std::string_view extraStr = ".plist";

    // The application's data path (no trailing "/").
    static std::string resourcePath();

    // resourcePath() + "/Configs/" + region + "/" + file + ".plist", read.
    static std::vector<PlayerPrefPair> GetVarnoConfig(std::string_view file,
                                                      std::string_view region);
    // The property list at configPath, a full path below the data path.
    static std::vector<PlayerPrefPair> GetAllFromPlist(std::string_view configPath);
    // The XML property list loaded as a resource: the packed file configPath + ".xml".
    static std::vector<PlayerPrefPair> GetAllFromXML(std::string_view configPath);

    // The pairs of a property list's text; source names it in error lines.
    static std::vector<PlayerPrefPair> PairsFromText(std::string_view text,
                                                     std::string_view source);
};

}  // namespace hh::Varno
