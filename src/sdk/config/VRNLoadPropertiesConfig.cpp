/*
 * Reads the key and value file that belongs to a channel and returns its entries as pairs.
 * GetVarnoConfig builds the relative path, then GetAllFromProperties loads and parses the file.
 * Values are passed on as text, so a line such as level=3 yields the string 3, not a number.
 */
#include "sdk/config/VRNLoadPropertiesConfig.h"

#include <optional>

#include "sdk/config/VRNDebugger.h"
#include "sdk/config/VRNFileTools.h"
#include "sdk/config/VRNProperties.h"

namespace hh::Varno {

std::string VRNLoadPropertiesConfig::resourcePath() {
    return VRNFileTools::ApplicationDataPath() + "/";
}

std::vector<PlayerPrefPair> VRNLoadPropertiesConfig::GetVarnoConfig(AppChannel channel) {
    std::string relative = std::string(varnoconfigConfigPath);
    relative += channel == AppChannel::GooglePlay ? varnoconfigPathGB : varnoconfigPathCN;
    relative += varnoConfigFileName;
    relative += extraStr;
    return GetAllFromProperties(relative);
}

std::vector<PlayerPrefPair> VRNLoadPropertiesConfig::GetAllFromProperties(
    std::string_view configPath) {
    std::string fullPath = resourcePath() + std::string(configPath);
    VRNDebugger::LogDebug("GetAllFromProperties path : " + fullPath +
                          " , _configPath : " + std::string(configPath));
    // On the phone the file sits inside the package, so it is read as a packed file.
    std::string reason;
    std::optional<std::string> text = VRNFileTools::ReadPackedFile(configPath, reason);
    // Stays unset when the read fails, so a missing file and one without entries take the same
    // exit below.
    std::optional<VRNProperties::Table> table;
    if (text)
        table = VRNProperties::Parse(*text);
    if (!table || table->empty()) {
        VRNDebugger::LogDebug("Config is null, path : " + fullPath);
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(table->size());
    for (auto& [key, value] : *table)
        pairs.push_back({key, value});
    return pairs;
}

}  // namespace hh::Varno
