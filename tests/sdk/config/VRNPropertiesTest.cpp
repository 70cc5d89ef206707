/*
 * Pins down the line format of .properties files by parsing literal texts and comparing whole
 * tables, then checks that Load applies the same parsing to a file. Parse gives an empty table for
 * empty text, whereas Load gives no table at all when the file is missing.
 */
#include "sdk/config/VRNProperties.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace hh::test {
namespace {

using Varno::VRNProperties;
using Table = VRNProperties::Table;

TEST(VRNProperties, LineFormat) {
    struct Case {
        const char* name;
        const char* text;
        Table expected;
    };
    // A line is expected to hold at most one equals sign: "a=b" as a value drops the line, while a
    // line without a sign stores an empty value. The byte-order mark is a literal of its own
    // because a hex escape takes in following hex digits, and the "a" of app_name is one.
    const Case cases[] = {
        {"spaces around key and value", "AD_APPID = 123\n", {{"AD_APPID", "123"}}},
        {"nothing after the equals sign", "vna_url_privacy=\n", {{"vna_url_privacy", ""}}},
        {"a value holding '=' drops the line", "vna_url_moregame=a=b\nx=1", {{"x", "1"}}},
        {"a key alone", "app_name", {{"app_name", ""}}},
        {"carriage returns", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"blank lines", "\n  \n\t\na=1\n\n", {{"a", "1"}}},
        {"a later line wins", "a=1\na=2", {{"a", "2"}}},
        {"keys keep their case", "Key=1\nkey=2", {{"Key", "1"}, {"key", "2"}}},
        {"no comment syntax", "# note=x", {{"# note", "x"}}},
        {"a key may be empty", "=v", {{"", "v"}}},
        {"UTF-8 text and a byte-order mark",
         "\xEF\xBB\xBF"
         "app_name=捉迷藏",
         {{"app_name", "捉迷藏"}}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VRNProperties::Parse(c.text), c.expected);
    }
}

TEST(VRNProperties, LoadReadsAFileOrGivesNone) {
    ScratchDir dir;
    WriteBytes(dir / "vrn_config.properties", "ad_appid=42\r\nchannel=GW002\r\n");
    EXPECT_EQ(VRNProperties::Load(dir / "vrn_config.properties"),
              (Table{{"ad_appid", "42"}, {"channel", "GW002"}}));
    // A missing file is nullopt, not an empty table, so a caller can tell it from an empty file.
    EXPECT_EQ(VRNProperties::Load(dir / "missing.properties"), std::nullopt);
}

}  // namespace
}  // namespace hh::test
