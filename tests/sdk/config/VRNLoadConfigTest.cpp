/*
 * Reads vrn_config.properties files from a scratch folder and checks how their keys end up in the
 * static SDK settings. WriteConfig places a file under the folder of a region, the loader picks
 * the folder by channel, parses the pairs and applies them, and the tests compare the settings and
 * the log. Further cases cover masked secrets, missing files, lookup by key and the packed-file
 * path. The settings and the resource root are global, so the fixture resets them around each
 * test.
 */
#include "sdk/config/VRNLoadConfig.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/resources/Resources.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/config/StaticStringsKey.h"
#include "sdk/config/VRNFileTools.h"
#include "support/ScratchDir.h"

namespace hh::test {
namespace {

using namespace Varno;

class VRNLoadConfigTest : public ::testing::Test {
protected:
    // The settings are static and outlive a test, so they are emptied here; otherwise a value
    // loaded earlier could make a later check pass.
    VRNLoadConfigTest() {
        StaticOtherConfig::IsDebugLog = true;
        Resources::SetRoot(dir.Path());
        for (std::string* field : Settings())
            field->clear();
    }
    // The root is reset in the destructor body, before the scratch folder member is destroyed, so
    // it does not go on pointing there.
    ~VRNLoadConfigTest() override { Resources::SetRoot({}); }

    // Returns pointers to the static fields, so one loop can clear them. A setting that is not in
    // this list keeps its value from one test to the next.
    static std::vector<std::string*> Settings() {
        using S = StaticStringsKey;
        return {&S::AppName,
                &S::BundleId,
                &S::UMENG_APPKEY,
                &S::UMENG_CHANNELID,
                &S::GA_gameKey,
                &S::GA_secretKey,
                &S::TENJIN_KEY,
                &S::Admob_AppID,
                &S::VARNO_SDK_APPID,
                &S::VARNO_SDK_APPKEY,
                &S::VARNO_SDK_INTERID,
                &S::VARNO_SDK_REWARDID,
                &S::VARNO_SDK_SPLASHID,
                &S::VARNO_SDK_NATIVEID,
                &S::VARNO_SDK_BANNERID,
                &S::VARNO_SDK_NATIVEBANNERID,
                &S::VARNO_SDK_NATIVESPLASHID,
                &S::PlayerAge,
                &S::GameTheme,
                &S::PrivacyURL,
                &S::AgreementURL,
                &S::MoreGameURL};
    }

    void WriteConfig(const std::string& region, const std::string& text) {
        // The region is passed with its closing slash, as in "CN/", which the path join accepts.
        // The folders are made first because writing the file needs them.
        std::filesystem::create_directories(dir.Path() / "Configs" / region);
        WriteBytes(dir.Path() / "Configs" / region / "vrn_config.properties", text);
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& e : log.Entries())
            lines.push_back(e.message);
        return lines;
    }

    LogCapture log;
    ScratchDir dir;
};

TEST_F(VRNLoadConfigTest, KeysMatchIgnoringCaseAndFillTheirSettings) {
    WriteConfig("CN/",
                "AD_APPID = 123\nvna_url_privacy=\nPackage_Name=com.example.hide\n"
                "channel=GW002\nad_render_native_id=render\nunknown_key=1\n");
    // The setting is given a value first, to show that a key present with an empty value clears it
    // and is not skipped.
    StaticStringsKey::PrivacyURL = "was set";
    std::vector<PlayerPrefPair> pairs = VRNLoadConfig::ParseAndroidConfig();
    // All six lines count as pairs, the unknown key included; it is only passed over when the
    // pairs are applied.
    EXPECT_EQ(pairs.size(), 6u);
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_APPID, "123");
    EXPECT_EQ(StaticStringsKey::PrivacyURL, "");
    EXPECT_EQ(StaticStringsKey::BundleId, "com.example.hide");
    EXPECT_EQ(StaticStringsKey::UMENG_CHANNELID, "GW002");
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_NATIVEID, "render");

    // Pairs come in key order; the unknown key gets no line.
    std::vector<std::string> lines = LogLines();
    // Lines written before the begin marker, such as the path that was read, are cut off so the
    // block can be compared whole.
    std::vector<std::string> applied(
        std::find(lines.begin(), lines.end(), "----------- config content begin-----------"),
        lines.end());
    // Capitals sort before small letters, so AD_APPID and Package_Name lead. The cleared privacy
    // key still gets its line, with nothing after the dash.
    EXPECT_EQ(applied,
              (std::vector<std::string>{"----------- config content begin-----------",
                                        "AD_APPID   -   123", "Package_Name   -   com.example.hide",
                                        "ad_render_native_id   -   render", "channel   -   GW002",
                                        "vna_url_privacy   -   ",
                                        "----------- config content end -----------"}));
}

TEST_F(VRNLoadConfigTest, BothNativeAdKeysFillTheNativeSetting) {
    // The odd spelling of this key is what the loader matches, so it has to stay exactly as it is.
    VRNLoadConfig::ApplyConfig({{"ad_templete_natvie_id", std::string("template")}});
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_NATIVEID, "template");
    VRNLoadConfig::ApplyConfig({{"ad_render_native_id", std::string("render")}});
    // Both keys write the same field, so the one applied last wins.
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_NATIVEID, "render");
}

TEST_F(VRNLoadConfigTest, SecretsAreStoredButNeverLoggedInTheClear) {
    WriteConfig("CN/",
                "ga_secretkey=s3cr3t-ga\nad_appkey=k3y-ad\num_app_key=um-k3y\n"
                "tenjin_api_key=tj-k3y\nga_key=ga-game-k3y\nGA_SECRETKEY=S3CR3T-UPPER\n"
                "ad_appid=public-id\n");
    VRNLoadConfig::LoadSDKConfig();
    // The file holds this key in two spellings that fill one setting. The upper-case one sorts
    // first and is applied first, so the lower-case value is what remains.
    EXPECT_EQ(StaticStringsKey::GA_secretKey, "s3cr3t-ga");
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_APPKEY, "k3y-ad");
    EXPECT_EQ(StaticStringsKey::UMENG_APPKEY, "um-k3y");
    EXPECT_EQ(StaticStringsKey::TENJIN_KEY, "tj-k3y");
    EXPECT_EQ(StaticStringsKey::GA_gameKey, "ga-game-k3y");
    // Every captured line is searched, not only the applied pairs, so a secret printed while the
    // file is read would be found too.
    for (const std::string& line : LogLines()) {
        for (const char* secret :
             {"s3cr3t-ga", "k3y-ad", "um-k3y", "tj-k3y", "ga-game-k3y", "S3CR3T-UPPER"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    // Masking ignores case just as matching does; a key in capitals must not slip its value into
    // the log.
    EXPECT_TRUE(log.Contains("ga_secretkey   -   ******"));
    EXPECT_TRUE(log.Contains("GA_SECRETKEY   -   ******"));
    EXPECT_TRUE(log.Contains("ad_appid   -   public-id"));
}

TEST_F(VRNLoadConfigTest, EmptySecretStaysVisibleAsEmpty) {
    VRNLoadConfig::ApplyConfig({{"ad_appkey", std::string()}});
    // An empty value is not replaced by stars, so the log shows that the key was there but held
    // nothing.
    EXPECT_TRUE(log.Contains("ad_appkey   -   "));
    EXPECT_FALSE(log.Contains("******"));
}

TEST_F(VRNLoadConfigTest, GooglePlayReadsTheGbFolderAndEveryOtherChannelTheCnFolder) {
    WriteConfig("GB/", "app_name=global");
    WriteConfig("CN/", "app_name=china");
    VRNLoadConfig::ParseAndroidConfig(AppChannel::GooglePlay);
    EXPECT_EQ(StaticStringsKey::AppName, "global");
    std::string base = dir.Path().string() + "/";
    EXPECT_TRUE(log.Contains("GetAllFromProperties path : " + base +
                             "Configs/GB/vrn_config.properties , _configPath : "
                             "Configs/GB/vrn_config.properties"));
    for (AppChannel channel :
         {AppChannel::None, AppChannel::AppStore_GB, AppChannel::HW007, AppChannel::AndroidRoot}) {
        // Cleared on every round, so a value left by the channel before cannot pass for a fresh
        // read.
        StaticStringsKey::AppName.clear();
        VRNLoadConfig::ParseAndroidConfig(channel);
        EXPECT_EQ(StaticStringsKey::AppName, "china") << VRNEnumName(channel);
    }
}

TEST_F(VRNLoadConfigTest, MissingOrEmptyFileLeavesTheSettings) {
    StaticStringsKey::AppName = "kept";
    // No file exists yet at this point, so the result is an empty list and a log line with the
    // full path, not an exception.
    EXPECT_TRUE(VRNLoadConfig::ParseAndroidConfig(AppChannel::GW002).empty());
    EXPECT_TRUE(log.Contains("Config is null, path : " + dir.Path().string() +
                             "/Configs/CN/vrn_config.properties"));
    // A file of blank lines is found but holds no pairs, and so leaves the settings alone as well.
    WriteConfig("CN/", "\n\n");
    EXPECT_TRUE(VRNLoadConfig::ParseAndroidConfig(AppChannel::GW002).empty());
    EXPECT_EQ(StaticStringsKey::AppName, "kept");
}

TEST_F(VRNLoadConfigTest, KeyLookupIsExactWhileApplyingIgnoresCase) {
    WriteConfig("CN/", "ad_appid=777");
    EXPECT_EQ(VRNLoadConfig::GetConfigByKey("AD_APPID", AppChannel::GW002), "");
    // The lookup found nothing under the capital spelling, yet it loaded and applied the file on
    // the way, so asking for a key also changes the settings.
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_APPID, "777");
    EXPECT_EQ(VRNLoadConfig::GetConfigByKey("ad_appid", AppChannel::GW002), "777");
}

TEST_F(VRNLoadConfigTest, PackedFilesAreReadThroughTheirUrl) {
    WriteConfig("CN/", "app_name=packed");
    std::string url = VRNFileTools::GetFileURL("Configs/CN/vrn_config.properties");
    // The URL has the form used for files inside an Android package: the archive path, then
    // "!/assets/" and the relative name.
    EXPECT_EQ(url,
              "jar:file://" + dir.Path().string() + "!/assets/Configs/CN/vrn_config.properties");
    EXPECT_EQ(VRNFileTools::EngineWebRequestFile("Configs/CN/vrn_config.properties"),
              "app_name=packed");
    // Even a successful read writes one line at error level, so such a line alone does not mean
    // failure.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(VRNLoadConfigTest, APackedFileThatCannotBeReadIsNamedInTheLog) {
    // The folder must exist, so that asking for Configs/CN meets a directory and not a missing
    // file.
    std::filesystem::create_directories(dir.Path() / "Configs" / "CN");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {{"Configs/CN/none.properties", "no such file"},
                          {"Configs/CN", "not a regular file"},
                          {"../outside.properties", "refused"}};
    for (const Case& c : cases) {
        // Cleared for each case, as the count below covers a single read.
        log.Clear();
        EXPECT_EQ(VRNFileTools::EngineWebRequestFile(c.name), "") << c.name;
        // A failed read adds a second error line to the one that a successful read writes too.
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << c.name;
        std::vector<std::string> lines = LogLines();
        ASSERT_FALSE(lines.empty());
        // A search that may only match at position 0 tests the start of the line, so the message
        // may carry more text after the reason.
        EXPECT_EQ(lines.back().rfind(std::string("[Error] EngineWebRequestFile: cannot read '") +
                                         c.name + "': " + c.reason,
                                     0),
                  0u)
            << lines.back();
    }
}

}  // namespace
}  // namespace hh::test
