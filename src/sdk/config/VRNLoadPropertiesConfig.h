#pragma once
// Finds and reads the Android form of the SDK configuration: a properties file (see
// VRNProperties) below the data path, in the "GB/" folder for Google Play and "CN/" otherwise.
// Blocks while it reads; meant for start-up on the main thread.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/PlayerPrefPair.h"
#include "sdk/facade/VRNEnums.h"

namespace hh::Varno {

class VRNLoadPropertiesConfig {
public:
    static constexpr std::string_view varnoconfigConfigPath = "Configs/";
    static constexpr std::string_view varnoconfigPathCN = "CN/";
    static constexpr std::string_view varnoconfigPathGB = "GB/";
    static constexpr std::string_view varnoConfigFileName = "vrn_config";
    static constexpr std::string_view extraStr = ".properties";

    // The application's data path followed by "/".
    static std::string resourcePath();

    // "Configs/" + ("GB/" for GooglePlay, else "CN/") + "vrn_config.properties", read.
    static std::vector<PlayerPrefPair> GetVarnoConfig(AppChannel channel);
    // Reads the packed file configPath (its path in log lines: resourcePath() + configPath):
    // one pair per entry, in key order. A missing, unreadable or empty file gives no pairs.
    static std::vector<PlayerPrefPair> GetAllFromProperties(std::string_view configPath);
};

}  // namespace hh::Varno
