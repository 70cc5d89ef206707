/*
 * Exercises the static helpers of VRNUtils: tolerant comparison, prefixed preferences, stored
 * dates and opening web addresses. Saved values go through PlayerPrefs and addresses through a
 * replaceable opener. Both are static state, so the fixture sets them before each test that uses
 * them, and its opener records addresses instead of starting a browser.
 */
#include "sdk/config/VRNUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/LogCapture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/config/SystemUrlOpener.h"

namespace hh::test {
namespace {

using namespace std::chrono;
using Varno::VRNUtils;

class VRNUtilsTest : public ::testing::Test {
protected:
    VRNUtilsTest() {
        PlayerPrefs::SetStore(nullptr);
        VRNUtils::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captured this fixture, so it is taken out before the fixture and its list are
    // destroyed.
    ~VRNUtilsTest() override { VRNUtils::SetUrlOpener(nullptr); }

    LogCapture log;
    std::vector<std::string> opened;
};

// A gap of 0.0000005 counts as equal and one of 0.000001 does not, in either argument order.
// Around zero, 0.00000099 is still equal, so the limit itself lies outside the tolerance.
TEST(VRNUtilsCompare, BoundsAreStrict) {
    struct Case {
        double a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.0, 1.0000005, true},  {1.0, 1.000001, false},  {1.0000005, 1.0, true},
        {1.000001, 1.0, false},  {0.0, 0.0, true},        {0.0, 0.000001, false},
        {0.0, -0.000001, false}, {0.0, 0.00000099, true}, {-5.0, -5.0000009, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VRNUtils::equalDouble(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
    // Floats just above 1.0 lie about 0.00000012 apart, so 1.0000005f is really stored as about
    // 1.00000048, still within the tolerance.
    EXPECT_TRUE(VRNUtils::FloatEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(VRNUtils::FloatEqual(1.0f, 1.000002f));
    EXPECT_FALSE(VRNUtils::FloatEqual(0.0f, 0.000001f));
}

// Reading PlayerPrefs directly shows the real key, "Varno_" plus the name; the bare name is not
// written. A missing key returns the caller's default.
TEST_F(VRNUtilsTest, ValuesLiveUnderThePrefixedKey) {
    VRNUtils::SavePlayerPrefsIntByKeyValue("coins", 12);
    VRNUtils::SavePlayerPrefsStringByKeyValue("name", "ghost");
    EXPECT_EQ(PlayerPrefs::GetInt("Varno_coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("Varno_name"), "ghost");
    EXPECT_EQ(VRNUtils::GetPlayerPrefsIntByKey("coins", 0), 12);
    EXPECT_EQ(VRNUtils::GetPlayerPrefsIntByKey("missing", 5), 5);
    EXPECT_EQ(VRNUtils::GetPlayerPrefsStringByKey("missing", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

// The first call leaves a 1 under the prefixed key, and later calls find it and answer false. Each
// name has its own mark, so "y" is still new after "x".
TEST_F(VRNUtilsTest, FirstCheckIsTrueOnce) {
    EXPECT_TRUE(VRNUtils::IfFirstCheckPlayerPrefs("x"));
    EXPECT_FALSE(VRNUtils::IfFirstCheckPlayerPrefs("x"));
    EXPECT_FALSE(VRNUtils::IfFirstCheckPlayerPrefs("x"));
    EXPECT_EQ(PlayerPrefs::GetInt("Varno_x"), 1);
    EXPECT_TRUE(VRNUtils::IfFirstCheckPlayerPrefs("y"));
}

TEST_F(VRNUtilsTest, StoredDatesReadBack) {
    // A key without a stored date reads as midnight on 1 January 1990, so callers get an old date
    // and not an error.
    EXPECT_EQ(VRNUtils::GetDateTimeFromPlayerPrefs("never"), local_days{1990y / January / 1});
    VRNUtils::SaveCurrTime2PlayerPrefsWithStringDate("d", "");
    EXPECT_EQ(VRNUtils::GetDateTimeFromPlayerPrefs("d"), local_days{1990y / January / 1});

    // The given text is stored unchanged, and reading takes it as local time. A date without a
    // time, as in the leap-day case below, means midnight.
    VRNUtils::SaveCurrTime2PlayerPrefsWithStringDate("d", "2024-03-05 07:08:09");
    EXPECT_EQ(PlayerPrefs::GetString("Varno_d"), "2024-03-05 07:08:09");
    EXPECT_EQ(VRNUtils::GetDateTimeFromPlayerPrefs("d"),
              local_days{2024y / March / 5} + 7h + 8min + 9s);
    VRNUtils::SaveCurrTime2PlayerPrefsWithStringDate("d", "2024-02-29");
    EXPECT_EQ(VRNUtils::GetDateTimeFromPlayerPrefs("d"), local_days{2024y / February / 29});

    // Saving accepts these texts; the exception comes only on reading. They cover a day missing
    // from that year, an hour past 23, and text left over after a valid date or time.
    for (const char* bad : {"yesterday", "2023-02-29", "2024-03-05 25:00:00", "2024-03-05x",
                            "2024-03-05 07:08:09 extra"}) {
        VRNUtils::SaveCurrTime2PlayerPrefsWithStringDate("d", bad);
        EXPECT_THROW(VRNUtils::GetDateTimeFromPlayerPrefs("d"), std::invalid_argument) << bad;
    }
}

TEST_F(VRNUtilsTest, OnlyWebAddressesReachTheBrowser) {
    const char* accepted[] = {"http://example.com", "https://example.com/privacy?x=1",
                              "HTTPS://EXAMPLE.COM"};
    // A web address needs the exact scheme http or https, in either case, followed by a host.
    // Spaces and line breaks are refused, as is anything before the scheme, such as a leading
    // dash.
    const char* refused[] = {"",
                             "ftp://example.com",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "https://",
                             "http:///path",
                             "https://exa mple.com",
                             "https://example.com\n--new-window",
                             "-https://example.com",
                             "example.com",
                             "httpx://example.com"};
    for (const char* url : accepted) {
        EXPECT_TRUE(Varno::SystemUrlOpener::IsWebUrl(url)) << url;
        VRNUtils::OpenBrowserUrl(url);
    }
    for (const char* url : refused) {
        EXPECT_FALSE(Varno::SystemUrlOpener::IsWebUrl(url)) << url;
        VRNUtils::OpenBrowserUrl(url);
    }
    // The accepted addresses arrive unchanged and in order, and none of the refused ones does;
    // each of those leaves one warning instead.
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(refused)));
}

TEST_F(VRNUtilsTest, AnOpenerThatFailsIsReported) {
    // Replaces the fixture's recording opener; returning false is how an opener reports that
    // nothing was started.
    VRNUtils::SetUrlOpener([](const std::string&) { return false; });
    VRNUtils::OpenBrowserUrl("https://example.com");
    EXPECT_TRUE(log.Contains("could not start the browser"));
}

}  // namespace
}  // namespace hh::test
