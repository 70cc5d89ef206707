/*
 * Writes small property lists into a scratch directory that is set as the resource root, then
 * loads them through VRNLoadConfig and VRNLoadPlistConfig. A load has three visible results, and
 * the tests compare them: the returned key and value pairs, the StaticStringsKey texts filled from
 * them, and the captured log. The root and those texts are static state shared between tests, so
 * the fixture sets them up again each time.
 */
#include "sdk/config/VRNLoadPlistConfig.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/resources/Resources.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/config/StaticStringsKey.h"
#include "sdk/config/VRNLoadConfig.h"
#include "support/ScratchDir.h"

namespace hh::test {
namespace {

using namespace Varno;

std::string Plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           entries + "</dict>\n</plist>\n";
}

class VRNLoadPlistConfigTest : public ::testing::Test {
protected:
    // The key texts are static and would carry values over from an earlier test, so they are
    // emptied here. Configs/CN has to exist before WriteList can create its file there.
    VRNLoadPlistConfigTest() {
        StaticOtherConfig::IsDebugLog = true;
        Resources::SetRoot(dir.Path());
        std::filesystem::create_directories(dir.Path() / "Configs" / "CN");
        StaticStringsKey::AppName.clear();
        StaticStringsKey::VARNO_SDK_APPID.clear();
        StaticStringsKey::PlayerAge.clear();
        StaticStringsKey::GameTheme.clear();
    }
    // The root is reset in the destructor body, which runs before the members are destroyed, so it
    // no longer points at the scratch directory when that member goes.
    ~VRNLoadPlistConfigTest() override { Resources::SetRoot({}); }

    void WriteList(const std::string& text) { WriteBytes(ListPath(), text); }
    std::filesystem::path ListPath() const {
        return dir.Path() / "Configs" / "CN" / "vrn_config.plist";
    }
    // Walks the whole log and keeps overwriting, so the newest error wins; without an error the
    // result is empty.
    std::string LastError() const {
        std::string last;
        for (const LogEntry& e : log.Entries()) {
            if (e.level == LogLevel::Error)
                last = e.message;
        }
        return last;
    }

    LogCapture log;
    ScratchDir dir;
};

TEST_F(VRNLoadPlistConfigTest, TheiOSConfigIsReadAndAppliedWithItsValueTypes) {
    // One entry for each scalar type, with an escaped ampersand to show that entities are
    // resolved.
    WriteList(
        Plist("<key>APP_NAME</key><string>Haunt &amp; Hide</string>\n"
              "<key>ad_appid</key><integer>123</integer>\n"
              "<key>vna_age</key><real>12.5</real>\n"
              "<key>vna_theme</key><true/>\n"
              "<key>built</key><date>2024-05-01T12:00:00Z</date>\n"
              "<key>blob</key><data>SGk=</data>\n"));
    std::vector<PlayerPrefPair> pairs = VRNLoadConfig::ParseiOSConfig();
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[0].Key, "APP_NAME");
    EXPECT_EQ(pairs[0].Value, VRNValue(std::string("Haunt & Hide")));
    EXPECT_EQ(pairs[1].Value, VRNValue(int64_t{123}));
    // A real is kept as a single-precision float.
    ASSERT_TRUE(std::holds_alternative<float>(pairs[2].Value));
    // 12.5 has an exact binary form, so an exact comparison holds even in single precision.
    EXPECT_EQ(std::get<float>(pairs[2].Value), 12.5f);
    EXPECT_EQ(pairs[3].Value, VRNValue(true));
    EXPECT_EQ(pairs[4].Value, VRNValue(std::string("2024-05-01T12:00:00Z")));
    EXPECT_EQ(pairs[5].Value, VRNValue(std::string("Hi")));

    // Applying turns each typed value into text: the integer becomes "123" and the boolean "True"
    // with a capital. APP_NAME in capitals still reaches AppName, while its pair keeps the
    // spelling of the file.
    EXPECT_EQ(StaticStringsKey::AppName, "Haunt & Hide");
    EXPECT_EQ(StaticStringsKey::VARNO_SDK_APPID, "123");
    EXPECT_EQ(StaticStringsKey::PlayerAge, "12.5");
    EXPECT_EQ(StaticStringsKey::GameTheme, "True");
    EXPECT_TRUE(log.Contains("vna_theme   -   True"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A container drops its own entry but not the list: the string before it is still returned, and an
// empty dict is skipped like a filled array.
TEST_F(VRNLoadPlistConfigTest, NestedValuesAreSkippedWithAWarning) {
    WriteList(
        Plist("<key>app_name</key><string>kept</string>\n"
              "<key>levels</key><array><integer>1</integer></array>\n"
              "<key>more</key><dict/>\n"));
    std::vector<PlayerPrefPair> pairs = VRNLoadConfig::ParseiOSConfig();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Key, "app_name");
    EXPECT_TRUE(log.Contains("levels holds a <array>, which a setting cannot take; skipped"));
    EXPECT_TRUE(log.Contains("more holds a <dict>, which a setting cannot take; skipped"));
}

TEST_F(VRNLoadPlistConfigTest, UnreadableListsGiveOneErrorLineAndNoPairs) {
    const std::string path = ListPath().string();
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        // Compared as the start of the message, so a case can leave the parser's closing words
        // open.
        std::string error;
    };
    // In "cut short" the first two header lines take 142 characters, so cutting at 150 ends the
    // text inside the opening plist tag, after "<plist v".
    const Case cases[] = {
        {"missing", "", path + " Not Exist!"},
        {"malformed", Plist("<key>app_name</key><string>x</strin>"),
         path + ": not a property list: line 5: </strin> closes <string>"},
        {"cut short", Plist("<key>app_name</key>").substr(0, 150),
         path + ": not a property list: "},
        {"binary", "bplist00\x01\x02", path + ": not a property list: a binary property list"},
        {"array at the root", "<plist><array/></plist>",
         path + ": the property list holds a <array>, not a dictionary"},
    };
    for (const Case& c : cases) {
        // Takes away the previous case's list; on a path that does not exist, remove simply
        // returns false.
        std::filesystem::remove(ListPath());
        if (!c.text.empty())
            WriteList(c.text);
        // A marker value: if a failed load applied or cleared anything here, the last check of the
        // loop would notice.
        StaticStringsKey::AppName = "kept";
        log.Clear();
        EXPECT_TRUE(VRNLoadConfig::ParseiOSConfig().empty()) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(LastError().rfind("[Error] " + c.error, 0), 0u) << c.what << ": " << LastError();
        EXPECT_EQ(StaticStringsKey::AppName, "kept") << c.what;
    }
}

TEST_F(VRNLoadPlistConfigTest, TheListPathIsBuiltFromTheDataPathRegionAndFile) {
    std::filesystem::create_directories(dir.Path() / "Configs" / "GB");
    WriteBytes(dir.Path() / "Configs" / "GB" / "other.plist",
               Plist("<key>app_name</key><string>gb</string>"));
    // The name is given without its extension. Configs/CN holds no list in this test, so the value
    // "gb" can come only from the region folder that was asked for.
    std::vector<PlayerPrefPair> pairs = VRNLoadPlistConfig::GetVarnoConfig("other", "GB");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Value, VRNValue(std::string("gb")));
    EXPECT_EQ(VRNLoadPlistConfig::resourcePath(), dir.Path().string());
    // A full path outside the packed files is never read.
    EXPECT_TRUE(VRNLoadPlistConfig::GetAllFromPlist("/etc/passwd").empty());
    EXPECT_TRUE(log.Contains("/etc/passwd cannot be read: refused"));
}

TEST_F(VRNLoadPlistConfigTest, AnXmlListLoadedAsAResourceGetsTheXmlExtension) {
    WriteBytes(dir.Path() / "Configs" / "CN" / "vrn_config.xml",
               Plist("<key>ad_appid</key><string>from-xml</string>"));
    std::vector<PlayerPrefPair> pairs = VRNLoadPlistConfig::GetAllFromXML("Configs/CN/vrn_config");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Value, VRNValue(std::string("from-xml")));
    EXPECT_TRUE(VRNLoadPlistConfig::GetAllFromXML("Configs/CN/none").empty());
    EXPECT_EQ(LastError(), "[Error] Configs/CN/none.xml Not Exist!");
}

}  // namespace
}  // namespace hh::test
