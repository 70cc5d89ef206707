/*
 * Feeds literal texts to PlistXmlReader::Parse and checks the PlistParse it returns, which holds
 * either a value and an empty error, or no value and a message. One table lists accepted texts
 * with the tree each must give, another lists refused texts with a part of the message. Most rows
 * pass through Wrapped for the surrounding XML, and nested calls of V build the expected trees.
 * Separate tests take what the tables do not show: NaN, the line in an error, the nesting limit,
 * and a valid list cut short or altered by one byte.
 */
#include "platform/plist/PlistXmlReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hh {
namespace {

using Dict = PlistValue::Dict;
using Array = PlistValue::Array;

// Callers spell out the type, as in V(int64_t{1}) or V(std::string("b")), so the variant
// alternative is the one the test means and is not picked by a conversion from int or const char*.
PlistValue V(PlistValue::Variant v) {
    return PlistValue{std::move(v)};
}

std::string Wrapped(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

struct GoodCase {
    const char* what;
    std::string text;
    PlistValue expected;
};

TEST(PlistXmlReaderTest, ReadsEveryKindOfValue) {
    // Some rows worked through: SGF1 decodes to "Hau" and bnQ= to "nt", with the white space
    // between them skipped; aGk gives "hi" without its padding; AP8= gives the bytes 00 FF, so the
    // expected string needs its explicit length 2 to get past the NUL. The repeated key k is
    // expected once, with its new value, ahead of x.
    const GoodCase cases[] = {
        {"dictionary in file order",
         Wrapped("<dict>\n  <key>b</key><string>two</string>\n  <key>a</key><integer>1</integer>"
                 "\n</dict>"),
         V(Dict{{"b", V(std::string("two"))}, {"a", V(int64_t{1})}})},
        {"string keeps its white space", Wrapped("<string>  a\n b </string>"),
         V(std::string("  a\n b "))},
        {"entities, character references and CDATA",
         Wrapped("<string>&lt;&amp;&gt;&quot;&apos;&#65;&#x1F600;<![CDATA[<raw&>]]></string>"),
         V(std::string("<&>\"'A\xF0\x9F\x98\x80<raw&>"))},
        {"the longest character reference", Wrapped("<string>&#x10FFFF;</string>"),
         V(std::string("\xF4\x8F\xBF\xBF"))},
        {"UTF-8 text as it is", Wrapped("<string>捉迷藏 👻</string>"), V(std::string("捉迷藏 👻"))},
        {"empty elements", Wrapped("<array><string/><dict/><array/><data/></array>"),
         V(Array{V(std::string()), V(Dict{}), V(Array{}), V(PlistData{})})},
        {"integers: sign, hex, the 64-bit limits",
         Wrapped("<array><integer> -42 </integer><integer>+7</integer><integer>0x1F</integer>"
                 "<integer>9223372036854775807</integer>"
                 "<integer>-9223372036854775808</integer></array>"),
         V(Array{V(int64_t{-42}), V(int64_t{7}), V(int64_t{31}),
                 V(std::numeric_limits<int64_t>::max()), V(std::numeric_limits<int64_t>::min())})},
        {"reals",
         Wrapped("<array><real>1.5</real><real>-2e3</real><real>+0.25</real>"
                 "<real>7</real><real>-inf</real></array>"),
         V(Array{V(1.5), V(-2000.0), V(0.25), V(7.0),
                 V(-std::numeric_limits<double>::infinity())})},
        {"flags both ways", Wrapped("<array><true/><false/><true></true></array>"),
         V(Array{V(true), V(false), V(true)})},
        {"dates", Wrapped("<array><date>2024-02-29T23:59:59Z</date></array>"),
         V(Array{V(PlistDate{"2024-02-29T23:59:59Z"})})},
        {"data with white space and padding",
         Wrapped("<array><data>\n\tSGF1\n bnQ=\n</data><data>aGk</data><data>AP8=</data></array>"),
         V(Array{V(PlistData{"Haunt"}), V(PlistData{"hi"}),
                 V(PlistData{std::string("\0\xff", 2)})})},
        {"a later key replaces an earlier one",
         Wrapped("<dict><key>k</key><string>old</string><key>x</key><true/>"
                 "<key>k</key><string>new</string></dict>"),
         V(Dict{{"k", V(std::string("new"))}, {"x", V(true)}})},
        {"an empty key", Wrapped("<dict><key/><string>v</string></dict>"),
         V(Dict{{"", V(std::string("v"))}})},
        {"no plist wrapper, comments anywhere, a byte-order mark",
         "\xEF\xBB\xBF<!-- top --><dict><!-- in --><key>a</key><!-- x --><false/></dict>\n",
         V(Dict{{"a", V(false)}})},
        {"nested containers",
         Wrapped("<dict><key>list</key><array><dict><key>n</key><real>0.5</real></dict>"
                 "</array></dict>"),
         V(Dict{{"list", V(Array{V(Dict{{"n", V(0.5)}})})}})},
    };
    for (const GoodCase& c : cases) {
        PlistParse parse = PlistXmlReader::Parse(c.text);
        // Must be an ASSERT: the next line dereferences parse.value, which is empty when the text
        // was refused.
        ASSERT_TRUE(parse) << c.what << ": " << parse.error;
        EXPECT_EQ(*parse.value, c.expected) << c.what;
        EXPECT_EQ(parse.error, "") << c.what;
    }
}

TEST(PlistXmlReaderTest, NotANumberIsAReal) {
    PlistParse parse = PlistXmlReader::Parse(Wrapped("<real>nan</real>"));
    ASSERT_TRUE(parse) << parse.error;
    // NaN is unequal even to itself, so the == of the table above could not check it. std::get
    // throws if the value is not a double, which checks the type as well.
    EXPECT_TRUE(std::isnan(std::get<double>(parse.value->value)));
}

struct BadCase {
    std::string text;
    const char* error;  // a part of the error
};

TEST(PlistXmlReaderTest, MalformedListsGiveAnErrorNamingTheProblem) {
    // Several rows sit one step beyond an accepted one: 9223372036854775808 is the 64-bit maximum
    // plus 1, and 2023 has no 29 February while 2024 does. A lone base64 character carries 6 bits,
    // too few for a byte, and QQ==QQ== goes on after its padding. The last row passes length 20 (8
    // for <string>, 3 for a, NUL and b, 9 for </string>), as a plain literal would end at the NUL.
    const BadCase cases[] = {
        {"", "no property list"},
        {"   \n ", "no property list"},
        {"bplist00\xd1\x01\x02", "binary property list"},
        {"\xFF\xFE<\0p\0", "UTF-16"},
        {Wrapped(""), "<plist> holds no value"},
        {"<plist/>", "<plist> holds no value"},
        {Wrapped("<dict><key>a</key></dict>"), "the key 'a' has no value"},
        {Wrapped("<dict><string>a</string></dict>"), "expected <key> or </dict>"},
        {Wrapped("<dict>loose</dict>"), "expected <key> or </dict>, found text 'loose'"},
        {Wrapped("<key>a</key>"), "<key> outside a dictionary"},
        {Wrapped("<map/>"), "unknown element <map>"},
        {Wrapped("<string>a</integer>"), "</integer> closes <string>"},
        {Wrapped("<string>a<b/></string>"), "<b/> inside <string>"},
        {"<plist><string>open", "<string> is not closed"},
        {"<plist><array><string/>", "expected a value, found the end of the text"},
        {Wrapped("<integer>ten</integer>"), "<integer> holds 'ten', not a 64-bit whole number"},
        {Wrapped("<integer>9223372036854775808</integer>"), "not a 64-bit whole number"},
        {Wrapped("<integer>-0x</integer>"), "not a 64-bit whole number"},
        {Wrapped("<integer/>"), "<integer> holds ''"},
        {Wrapped("<integer>1 2</integer>"), "not a 64-bit whole number"},
        {Wrapped("<real>1.2.3</real>"), "<real> holds '1.2.3', not a number"},
        {Wrapped("<real>++1</real>"), "not a number"},
        {Wrapped("<date>2023-02-29T00:00:00Z</date>"), "not a date"},
        {Wrapped("<date>2024-01-01 00:00:00</date>"), "not a date"},
        {Wrapped("<date>2024-13-01T00:00:00Z</date>"), "not a date"},
        {Wrapped("<data>SGVsbG8*</data>"), "not base64"},
        {Wrapped("<data>A</data>"), "not base64"},
        {Wrapped("<data>QQ==QQ==</data>"), "not base64"},
        {Wrapped("<true>yes</true>"), "<true> holds text"},
        {Wrapped("<string>&nbsp;</string>"), "unknown entity &nbsp;"},
        {Wrapped("<string>&#0;</string>"), "unknown entity &#0;"},
        {Wrapped("<string>&#xD800;</string>"), "unknown entity"},
        {Wrapped("<string>a & b</string>"), "an '&' that starts no entity"},
        {Wrapped("<string>x</string><string>y</string>"), "expected </plist>"},
        {"<string>x</string><string>y</string>", "after the end of the property list"},
        {"<!-- open", "a comment is not closed"},
        {"<!DOCTYPE plist", "not closed"},
        {"<plist version=1.0><true/></plist>", "a start tag is not well-formed"},
        {"<plist version=\"1.0\"", "a start tag is not well-formed"},
        {"<>", "a tag has no element name"},
        {"<true/></plist", "is not closed"},
        {"<string><![CDATA[open</string>", "a CDATA section is not closed"},
        {std::string("<string>a\0b</string>", 20), "a NUL character"},
    };
    // Nothing here reads the value, so EXPECT is enough and one run reports each row that fails.
    for (const BadCase& c : cases) {
        PlistParse parse = PlistXmlReader::Parse(c.text);
        EXPECT_FALSE(parse) << c.text;
        EXPECT_NE(parse.error.find(c.error), std::string::npos)
            << c.text << "\n  gave: " << parse.error;
    }
}

TEST(PlistXmlReaderTest, ErrorsNameTheLine) {
    PlistParse parse = PlistXmlReader::Parse(
        Wrapped("<dict>\n<key>a</key>\n<integer>\n  12x\n</integer>\n</dict>"));
    EXPECT_EQ(parse.error, "line 6: <integer> holds '12x', not a 64-bit whole number");
}

TEST(PlistXmlReaderTest, NestingIsLimitedSoHostileInputCannotExhaustTheStack) {
    // nested(2) gives <array><array></array></array>. There is no <plist> around it, so depth is
    // exactly the number of open arrays.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<array>";
        for (int i = 0; i < depth; ++i)
            text += "</array>";
        return text;
    };
    // The limit itself is still accepted; one level more is the first to be refused.
    EXPECT_TRUE(PlistXmlReader::Parse(nested(PlistXmlReader::kMaxDepth)));
    PlistParse deep = PlistXmlReader::Parse(nested(PlistXmlReader::kMaxDepth + 1));
    EXPECT_FALSE(deep);
    // The 128 is written out here, so it has to follow if kMaxDepth and the message change.
    EXPECT_NE(deep.error.find("nest deeper than 128"), std::string::npos) << deep.error;
    EXPECT_FALSE(PlistXmlReader::Parse(std::string(100000, '<') + "dict>"));
    // Far beyond the limit, the depth has to be checked on the way down; a reader that descended
    // first and checked later could run out of stack.
    EXPECT_FALSE(PlistXmlReader::Parse(nested(100000)));
}

// Every cut of a well-formed list, and every byte of it replaced, parses or fails cleanly
// (the sanitizers of the dev build watch the reads).
TEST(PlistXmlReaderTest, CutAndDamagedListsNeverReadOutOfBounds) {
    const std::string good = Wrapped(
        "<dict><key>s</key><string>a&amp;b<![CDATA[c]]></string><key>i</key><integer>0x10"
        "</integer><key>r</key><real>1e3</real><key>d</key><date>2024-05-01T12:00:00Z</date>"
        "<key>b</key><data>SGk=</data><key>t</key><true/><key>a</key><array/></dict>");
    // If the undamaged list were refused, the cuts below would fail for that reason and prove
    // nothing.
    ASSERT_TRUE(PlistXmlReader::Parse(good));
    // The longest cut keeps size() - 2 bytes and so loses the '>' of </plist>; keeping size() - 1
    // would still be a complete list.
    for (size_t cut = 0; cut + 1 < good.size(); ++cut) {  // only the last line feed may go
        PlistParse parse = PlistXmlReader::Parse(std::string_view(good).substr(0, cut));
        EXPECT_FALSE(parse) << "cut at " << cut;
        EXPECT_FALSE(parse.error.empty()) << "cut at " << cut;
    }
    for (size_t at = 0; at < good.size(); ++at) {
        // These characters open or close tags, entities, quoted attributes and CDATA, so putting
        // one in the wrong place moves the reader into another state.
        for (char c : {'<', '>', '&', '/', '"', '\0', ']'}) {
            std::string damaged = good;
            damaged[at] = c;
            PlistParse parse = PlistXmlReader::Parse(damaged);
            // Damage need not make the list invalid: '/' in place of the a in <string>a still
            // reads as text, and a byte may be replaced by itself. So the check is only that a
            // value and an error never come together and are never both missing.
            EXPECT_EQ(parse.value.has_value(), parse.error.empty()) << at << " " << c;
        }
    }
}

}  // namespace
}  // namespace hh
