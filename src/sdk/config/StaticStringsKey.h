#pragma once
// The settings of the last SDK configuration file applied (VRNLoadConfig::ApplyConfig). Empty
// until a file is applied; nothing resets them. Main thread only.

#include <string>

namespace hh::Varno {

class StaticStringsKey {
public:
    static inline std::string AppName;
    static inline std::string BundleId;
    static inline std::string UMENG_APPKEY;
    static inline std::string UMENG_CHANNELID;
    static inline std::string GA_gameKey;
    static inline std::string GA_secretKey;
    static inline std::string TENJIN_KEY;
    static inline std::string Admob_AppID;
    static inline std::string VARNO_SDK_APPID;
    static inline std::string VARNO_SDK_APPKEY;
    static inline std::string VARNO_SDK_INTERID;
    static inline std::string VARNO_SDK_REWARDID;
    static inline std::string VARNO_SDK_SPLASHID;
    static inline std::string VARNO_SDK_NATIVEID;
    static inline std::string VARNO_SDK_BANNERID;
    static inline std::string VARNO_SDK_NATIVEBANNERID;
    static inline std::string VARNO_SDK_NATIVESPLASHID;
    static inline std::string PlayerAge;
    static inline std::string GameTheme;
    static inline std::string PrivacyURL;
    static inline std::string AgreementURL;
    static inline std::string MoreGameURL;
};

}  // namespace hh::Varno
