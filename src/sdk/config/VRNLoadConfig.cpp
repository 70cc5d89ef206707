/*
 * Reads the SDK configuration, from a properties file or a property list, and copies its values
 * into the process-wide StaticStringsKey fields. Each parse function gets a list of pairs from its
 * reader, passes it through ApplyConfig and returns it unchanged. ApplyConfig finds the target
 * field in one table, so a key without a row there reaches callers only through the returned
 * pairs. Settings that a later file does not mention keep their earlier values.
 */
#include "sdk/config/VRNLoadConfig.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "sdk/config/ConfigKeys.h"
#include "sdk/config/StaticStringsKey.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/config/VRNLoadPlistConfig.h"
#include "sdk/config/VRNLoadPropertiesConfig.h"

namespace hh::Varno {
namespace {

// Points at a static string of StaticStringsKey, so writing through field changes the setting for
// the whole process.
struct SettingRow {
    std::string_view key;
    std::string* field;
};

using K = ConfigKeys;
using S = StaticStringsKey;

// Which setting each key fills; both native-ad keys share one setting.
const std::array<SettingRow, 23> kRows = {{
    {K::KEY_AppName, &S::AppName},
    {K::KEY_BunldId, &S::BundleId},
    {K::KEY_UMENG_APPKEY, &S::UMENG_APPKEY},
    {K::KEY_UMENG_CHANNELID, &S::UMENG_CHANNELID},
    {K::KEY_GA_gameKey, &S::GA_gameKey},
    {K::KEY_GA_secretKey, &S::GA_secretKey},
    {K::KEY_TENJIN_KEY, &S::TENJIN_KEY},
    {K::KEY_Admob_AppID, &S::Admob_AppID},
    {K::KEY_VARNO_SDK_APPID, &S::VARNO_SDK_APPID},
    {K::KEY_VARNO_SDK_APPKEY, &S::VARNO_SDK_APPKEY},
    {K::KEY_VARNO_SDK_INTERID, &S::VARNO_SDK_INTERID},
    {K::KEY_VARNO_SDK_REWARDID, &S::VARNO_SDK_REWARDID},
    {K::KEY_VARNO_SDK_SPLASHID, &S::VARNO_SDK_SPLASHID},
    {K::KEY_VARNO_SDK_NATIVEID, &S::VARNO_SDK_NATIVEID},
    {K::KEY_VARNO_SDK_RENDERNATIVEID, &S::VARNO_SDK_NATIVEID},
    {K::KEY_VARNO_SDK_BANNERID, &S::VARNO_SDK_BANNERID},
    {K::KEY_VARNO_SDK_NATIVEBANNERID, &S::VARNO_SDK_NATIVEBANNERID},
    {K::KEY_VARNO_SDK_NATIVESPLASHID, &S::VARNO_SDK_NATIVESPLASHID},
    {K::KEY_PlayerAge, &S::PlayerAge},
    {K::KEY_GameTheme, &S::GameTheme},
    {K::KEY_PrivacyURL, &S::PrivacyURL},
    {K::KEY_AgreementURL, &S::AgreementURL},
    {K::KEY_MoreGameURL, &S::MoreGameURL},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives nullptr for a key without a row. Case is ignored, so "APP_NAME" finds the row of
// "app_name".
const SettingRow* FindRow(std::string_view key) {
    for (const SettingRow& row : kRows) {
        if (EqualsIgnoringCase(row.key, key))
            return &row;
    }
    return nullptr;
}

// Credentials never reach the log; an empty value stays visible as empty.
std::string ShownValue(std::string_view key, const std::string& value) {
    // The fixed number of stars also hides the length of the value.
    if (ConfigKeys::IsSecret(key) && !value.empty())
        return "******";
    return value;
}

}  // namespace

void VRNLoadConfig::LoadSDKConfig() {
    ParseAndroidConfig();
}

// Without a channel, GW002 is used; LoadSDKConfig comes through here as well.
std::vector<PlayerPrefPair> VRNLoadConfig::ParseAndroidConfig() {
    return ParseAndroidConfig(AppChannel::GW002);
}

std::vector<PlayerPrefPair> VRNLoadConfig::ParseAndroidConfig(AppChannel channel) {
    std::vector<PlayerPrefPair> pairs = VRNLoadPropertiesConfig::GetVarnoConfig(channel);
    ApplyConfig(pairs);
    return pairs;
}

// Loads and applies the channel's whole file on each call, so asking for one key also overwrites
// the shared settings.
std::string VRNLoadConfig::GetConfigByKey(std::string_view key, AppChannel channel) {
    for (const PlayerPrefPair& pair : ParseAndroidConfig(channel)) {
        // Matches case exactly and takes the first entry, while ApplyConfig ignores case and lets
        // the last one win. The key needs no row in the table. An absent key and an empty value
        // both give the empty string.
        if (pair.Key == key)
            return VRNValueText(pair.Value);
    }
    return {};
}

std::vector<PlayerPrefPair> VRNLoadConfig::ParseiOSConfig() {
    std::vector<PlayerPrefPair> pairs =
        VRNLoadPlistConfig::GetVarnoConfig(varnoconfigFile, varnoconfigPathCN);
    // Writes to the same fields as the Android path, so whichever file is applied last decides the
    // settings both contain.
    ApplyConfig(pairs);
    return pairs;
}

void VRNLoadConfig::ApplyConfig(const std::vector<PlayerPrefPair>& pairs) {
    VRNDebugger::LogDebug("----------- config content begin-----------");
    for (const PlayerPrefPair& pair : pairs) {
        const SettingRow* row = FindRow(pair.Key);
        // Unknown entries are skipped without a log line, so a misspelled key shows only by its
        // absence from the list.
        if (row == nullptr)
            continue;
        *row->field = VRNValueText(pair.Value);
        // Logs the key as the file spells it but tests the table's key for masking. "GA_KEY" with
        // a value is shown as "GA_KEY   -   ******".
        VRNDebugger::LogDebug(pair.Key + "   -   " + ShownValue(row->key, *row->field));
    }
    VRNDebugger::LogDebug("----------- config content end -----------");
}

}  // namespace hh::Varno
