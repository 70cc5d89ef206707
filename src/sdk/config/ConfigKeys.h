/*
 * Names the entries of the SDK configuration as compile-time constants and tells which of them
 * hold credentials. VRNLoadConfig pairs each constant with a StaticStringsKey field and asks
 * IsSecret before it logs a value. Both comparisons ignore case, but the whole key must match. A
 * new key therefore needs a row in that table, and a credential also needs an entry in the list
 * inside IsSecret, or its value is logged in full.
 */
#pragma once
// The keys of the SDK configuration file "vrn_config", letter for letter as the file writes
// them (the misspellings "interstital", "templete" and "natvie" included).

#include <string_view>

namespace hh::Varno {

class ConfigKeys {
public:
    static constexpr std::string_view KEY_AppName = "app_name";
    static constexpr std::string_view KEY_BunldId = "package_name";
    static constexpr std::string_view KEY_UMENG_APPKEY = "um_app_key";
    static constexpr std::string_view KEY_UMENG_CHANNELID = "channel";
    // Both GA entries, this one and the secret key, count as credentials in IsSecret.
    static constexpr std::string_view KEY_GA_gameKey = "ga_key";
    static constexpr std::string_view KEY_GA_secretKey = "ga_secretkey";
    static constexpr std::string_view KEY_TENJIN_KEY = "tenjin_api_key";
    static constexpr std::string_view KEY_Admob_AppID = "admob_id";
    // The identifier is logged as it is, while the app key below is masked.
    static constexpr std::string_view KEY_VARNO_SDK_APPID = "ad_appid";
    static constexpr std::string_view KEY_VARNO_SDK_APPKEY = "ad_appkey";
    static constexpr std::string_view KEY_VARNO_SDK_INTERID = "ad_interstital_id";
    static constexpr std::string_view KEY_VARNO_SDK_REWARDID = "ad_reward_id";
    static constexpr std::string_view KEY_VARNO_SDK_SPLASHID = "ad_splash_id";
    static constexpr std::string_view KEY_VARNO_SDK_NATIVEID = "ad_templete_natvie_id";
    // Fills the same setting as KEY_VARNO_SDK_NATIVEID; when a file has both, the later entry
    // wins.
    static constexpr std::string_view KEY_VARNO_SDK_RENDERNATIVEID = "ad_render_native_id";
    static constexpr std::string_view KEY_VARNO_SDK_BANNERID = "ad_banner_id";
    static constexpr std::string_view KEY_VARNO_SDK_NATIVEBANNERID = "ad_native_banner_id";
    static constexpr std::string_view KEY_VARNO_SDK_NATIVESPLASHID = "ad_native_splash_id";
    static constexpr std::string_view KEY_PlayerAge = "vna_age";
    static constexpr std::string_view KEY_GameTheme = "vna_theme";
    static constexpr std::string_view KEY_PrivacyURL = "vna_url_privacy";
    static constexpr std::string_view KEY_AgreementURL = "vna_url_agreement";
    static constexpr std::string_view KEY_MoreGameURL = "vna_url_moregame";

    // Keys whose values are credentials (API keys and secrets): logs show them masked.
    static bool IsSecret(std::string_view key);
};

}  // namespace hh::Varno
