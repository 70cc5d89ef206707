#pragma once
// Reads the SDK configuration file and applies it to StaticStringsKey. Nothing in the game
// calls this; it is offered to tools and to builds whose native side wants the settings.
// Blocking file reads: main thread, at start-up.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/PlayerPrefPair.h"
#include "sdk/facade/VRNEnums.h"

namespace hh::Varno {

class VRNLoadConfig {
public:
    static constexpr std::string_view varnoconfigFile = "vrn_config";
    static constexpr std::string_view varnoconfigPathCN = "CN";
    static constexpr std::string_view varnoconfigPathGB = "GB";

    // ParseAndroidConfig().
    static void LoadSDKConfig();
    // The file of channel GW002 (the "CN/" folder), applied.
    static std::vector<PlayerPrefPair> ParseAndroidConfig();
    static std::vector<PlayerPrefPair> ParseAndroidConfig(AppChannel channel);
    // Reads and applies the channel's file, then gives the value of the first pair whose key
    // equals key exactly (case-sensitive, unlike ApplyConfig), or "" when there is none.
    static std::string GetConfigByKey(std::string_view key, AppChannel channel);
    // The property list "vrn_config" of the "CN" folder, applied (the iOS form of the file).
    static std::vector<PlayerPrefPair> ParseiOSConfig();

    // Stores every pair whose key names a setting (ignoring case) in StaticStringsKey and
    // writes one debug line per stored setting, values of secret keys masked. Pairs with
    // other keys are skipped.
    static void ApplyConfig(const std::vector<PlayerPrefPair>& pairs);
};

}  // namespace hh::Varno
