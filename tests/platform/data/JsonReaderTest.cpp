/*
 * Checks that typed reads of JSON values either give the exact value or throw a DataError whose
 * text holds the file, the path and what was found. Most cases are table rows run through one
 * helper that wraps a value in a small document and returns the error text, empty when the read
 * succeeds. Further tests cover how paths are spelled, values read without a file name, and syntax
 * errors. The last one cuts a sample document short at each length and swaps each of its values
 * for other kinds, expecting a correct path whenever reading fails.
 */
#include "platform/data/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataError.h"
#include "platform/data/PrintableText.h"
#include "platform/math/MathUtil.h"

namespace hh {
namespace {

using Read = std::function<void(const JsonReader&)>;

// The message of reading the member "v" of {"v": <value>} in "t.json", or "" when it reads.
std::string ErrorOf(const std::string& value, const Read& read) {
    // Wrapping the value gives it the path $.v, which the expected messages rely on. Parsing is
    // outside the try, so a table row with malformed JSON escapes as an exception and isn't
    // mistaken for a read error.
    Json doc = JsonReader::Parse(R"({"v": )" + value + "}", "t.json");
    try {
        read(JsonReader(doc, "t.json").Required("v"));
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

struct GoodValue {
    const char* value;
    // Its expectations report failures by themselves; the error text from ErrorOf only covers a
    // read that throws.
    Read check;  // reads the value and checks what came out
};

TEST(JsonReaderTest, ReadsEveryValueKindAsWrittenInTheDataFiles) {
    // 2.0 counts as a whole number because its value is what matters, not its spelling. The lowest
    // int is written as -2147483647 - 1 since the literal 2147483648 doesn't fit an int. A colour
    // of three numbers gets alpha 1, and 1e300 needs Double because it is far beyond float.
    const std::vector<GoodValue> cases = {
        {"true", [](const JsonReader& r) { EXPECT_TRUE(r.Bool()); }},
        {"-3", [](const JsonReader& r) { EXPECT_EQ(r.Int(), -3); }},
        {"2.0", [](const JsonReader& r) { EXPECT_EQ(r.Int(), 2); }},
        {"2147483647", [](const JsonReader& r) { EXPECT_EQ(r.Int(), 2147483647); }},
        {"-2147483648", [](const JsonReader& r) { EXPECT_EQ(r.Int(), -2147483647 - 1); }},
        {"0.25", [](const JsonReader& r) { EXPECT_EQ(r.Number(), 0.25f); }},
        {"3", [](const JsonReader& r) { EXPECT_EQ(r.Number(), 3.f); }},
        {"1e300", [](const JsonReader& r) { EXPECT_EQ(r.Double(), 1e300); }},
        {R"("转盘")", [](const JsonReader& r) { EXPECT_EQ(r.String(), "转盘"); }},
        {"[1, 2]", [](const JsonReader& r) { EXPECT_EQ(r.Vec2(), glm::vec2(1, 2)); }},
        {"[1, 2, 3]", [](const JsonReader& r) { EXPECT_EQ(r.Vec3(), glm::vec3(1, 2, 3)); }},
        {"[1, 2, 3, 4]", [](const JsonReader& r) { EXPECT_EQ(r.Vec4(), glm::vec4(1, 2, 3, 4)); }},
        {"[0, 90, 0]",
         [](const JsonReader& r) {
             EXPECT_EQ(r.Rotation(), MathUtil::Euler({0, 90, 0}));
         }},
        {"[0.5, 0.25, 1]",
         [](const JsonReader& r) { EXPECT_EQ(r.Rgba(), Color(0.5f, 0.25f, 1.f, 1.f)); }},
        {"[0, 0, 0, 0.5]", [](const JsonReader& r) { EXPECT_EQ(r.Rgba(), Color(0, 0, 0, 0.5f)); }},
        {R"("#FF0000")", [](const JsonReader& r) { EXPECT_EQ(r.Rgba(), Color::Red()); }},
        {R"("#00ff0080")",
         [](const JsonReader& r) { EXPECT_EQ(r.Rgba(), Color(0, 1, 0, 128 / 255.f)); }},
        {R"("Unlit")",
         [](const JsonReader& r) {
             // The result is the position in the list of choices, so "Unlit" gives 1; reordering
             // the choices changes what callers get.
             EXPECT_EQ(r.OneOf({"Lit", "Unlit"}), 1u);
         }},
        {"[0, 1.5, 2, 3]",
         [](const JsonReader& r) {
             // The argument is a group size, not a length: four numbers are two groups of 2,
             // returned as one flat list. An empty list passes for any group size, as the row with
             // Numbers(3) shows.
             EXPECT_EQ(r.Numbers(2), std::vector<float>({0, 1.5f, 2, 3}));
         }},
        {"[0, 1, 2.0]",
         [](const JsonReader& r) {
             EXPECT_EQ(r.Ints(3), std::vector<int>({0, 1, 2}));
         }},
        {"[]", [](const JsonReader& r) { EXPECT_TRUE(r.Numbers(3).empty()); }},
        {R"({"a": 1, "b": [2]})",
         [](const JsonReader& r) {
             // "c" is allowed but absent, and that is accepted: ExpectKeys rejects keys outside
             // the list and doesn't demand those in it. Required is what insists on a key.
             r.ExpectKeys({"a", "b", "c"});
             EXPECT_TRUE(r.Has("a"));
             EXPECT_FALSE(r.Optional("c"));
             EXPECT_EQ(r.Required("b").Item(0).Int(), 2);
             std::string keys;
             r.ForEachMember([&](const std::string& key, const JsonReader&) { keys += key; });
             EXPECT_EQ(keys, "ab");
         }},
    };
    for (const GoodValue& c : cases)
        EXPECT_EQ(ErrorOf(c.value, c.check), "") << c.value;
}

struct BadValue {
    const char* value;
    Read read;
    const char* message;  // the whole message
};

TEST(JsonReaderTest, EveryProblemNamesTheFileThePathAndWhatWasThere) {
    // The results are dropped because these rows are only about the exception. The four readers
    // are named here since several rows share them.
    auto number = [](const JsonReader& r) { r.Number(); };
    auto integer = [](const JsonReader& r) { r.Int(); };
    auto rgba = [](const JsonReader& r) { r.Rgba(); };
    auto vec3 = [](const JsonReader& r) { r.Vec3(); };
    // Limits are probed just past the edge: 2147483648 is one above the largest int, and 1e39
    // exceeds the largest float, about 3.4e38. When one entry of a list is wrong the path goes
    // down to it, as in $.v[1], but a wrong length is reported at the list itself.
    const std::vector<BadValue> cases = {
        {"1", [](const JsonReader& r) { r.Bool(); },
         "t.json: $.v: expected true or false, got the number 1"},
        {"2.5", integer,
         "t.json: $.v: expected a whole number in the 32-bit range, got the number 2.5"},
        {"2147483648", integer,
         "t.json: $.v: expected a whole number in the 32-bit range, got the number 2147483648"},
        {R"("7")", integer,
         "t.json: $.v: expected a whole number in the 32-bit range, got the string \"7\""},
        {"null", number, "t.json: $.v: expected a number, got null"},
        {"1e39", number, "t.json: $.v: expected a number in the float range, got the number 1e+39"},
        {"{}", [](const JsonReader& r) { r.String(); },
         "t.json: $.v: expected a string, got an object"},
        {"[1, 2]", vec3, "t.json: $.v: expected a list of 3 numbers, got a list of 2"},
        {R"([1, "2", 3])", vec3, "t.json: $.v[1]: expected a number, got the string \"2\""},
        {"[]", [](const JsonReader& r) { r.Vec2(); },
         "t.json: $.v: expected a list of 2 numbers, got an empty list"},
        {"[0, 0, 0, 1]", [](const JsonReader& r) { r.Rotation(); },
         "t.json: $.v: expected a rotation as Euler degrees [x, y, z], got a list of 4"},
        {R"("#12345")", rgba,
         "t.json: $.v: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the string \"#12345\""},
        {R"("#GG0000")", rgba,
         "t.json: $.v: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the string \"#GG0000\""},
        {"[1, 1]", rgba,
         "t.json: $.v: expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\", got a list of 2"},
        {"[1, 1, true]", rgba, "t.json: $.v[2]: expected a number, got a boolean"},
        {R"("Toon")",
         [](const JsonReader& r) {
             // The message joins the choices with commas and puts "or" before the last, so three
             // are needed to see both separators.
             r.OneOf({"Lit", "Unlit", "Sprite"});
         },
         "t.json: $.v: expected \"Lit\", \"Unlit\" or \"Sprite\", got the string \"Toon\""},
        {"[1, 2, 3]", [](const JsonReader& r) { r.Numbers(2); },
         "t.json: $.v: expected a multiple of 2 numbers, got 3"},
        {"[1, 2, [3]]", [](const JsonReader& r) { r.Numbers(); },
         "t.json: $.v[2]: expected a number, got a list of 1"},
        {"[0, -1.5]", [](const JsonReader& r) { r.Ints(); },
         "t.json: $.v[1]: expected a whole number in the 32-bit range, got the number -1.5"},
        {"[0]", [](const JsonReader& r) { r.Item(1); }, "t.json: $.v: no item 1 in a list of 1"},
        {"3", [](const JsonReader& r) { r.ListSize(); },
         "t.json: $.v: expected a list, got the number 3"},
        {"[]", [](const JsonReader& r) { r.Has("a"); },
         "t.json: $.v: expected an object, got an empty list"},
        {R"({"colour": 1})",
         [](const JsonReader& r) {
             // An unknown key is reported at its own path, $.v.colour, because it exists in the
             // file. A missing key has no place of its own, so the rows after this one expect the
             // path of the object that lacks it.
             r.ExpectKeys({"color", "width"});
         },
         "t.json: $.v.colour: unknown key 'colour' (keys: color, width)"},
        {"{}", [](const JsonReader& r) { r.Required("color"); }, "t.json: $.v: missing \"color\""},
        {"{}", [](const JsonReader& r) { r.Required("color", "an outline needs a colour"); },
         "t.json: $.v: an outline needs a colour"},
        {R"({"a": [0, {"b c": {"d": 1}}]})",
         [](const JsonReader& r) {
             // Each step adds its part to the path: .a, then [1], then ["b c"], quoted for its
             // space, then .d. The final read fails with the whole chain in the message.
             r.Required("a").Item(1).Required("b c").Required("d").String();
         },
         "t.json: $.v.a[1][\"b c\"].d: expected a string, got the number 1"},
        {R"({"na\u001bme": 1})", [](const JsonReader& r) { r.ExpectKeys({"name"}); },
         "t.json: $.v[\"na\\x1Bme\"]: unknown key 'na\\x1Bme' (keys: name)"},
        {R"({"x": {"1st": [true]}})",
         [](const JsonReader& r) {
             // Readers handed to the callbacks must carry the path as well, so the failure three
             // levels down still spells .x["1st"][0].
             r.ForEachMember([](const std::string&, const JsonReader& m) {
                 m.ForEachMember([](const std::string&, const JsonReader& list) {
                     list.ForEachItem([](size_t, const JsonReader& item) { item.Number(); });
                 });
             });
         },
         "t.json: $.v.x[\"1st\"][0]: expected a number, got a boolean"},
    };
    for (const BadValue& c : cases)
        EXPECT_EQ(ErrorOf(c.value, c.read), c.message) << c.value;
    // A long string is cut short in the message.
    std::string shown = "\"" + std::string(59, 'a') + "...";
    // What is kept is the opening quote and 59 letters, 60 characters in all, then three dots and
    // no closing quote.
    EXPECT_EQ(ErrorOf("\"" + std::string(200, 'a') + "\"", number),
              "t.json: $.v: expected a number, got the string " + shown);
}

TEST(JsonReaderTest, KeysThatAreNotPlainNamesAreQuotedInThePath) {
    // A plain key starts with a letter or underscore and goes on with letters, digits and
    // underscores. Anything else is put in brackets and quotes: "2nd" for its leading digit, the
    // empty key because a bare dot would show nothing. Quotes and backslashes inside are escaped,
    // while UTF-8 text stays readable.
    const std::pair<const char*, const char*> cases[] = {
        {"m_Player", ".m_Player"},
        {"_Color", "._Color"},
        {"zoom", ".zoom"},  // the last letter and digit of each range are plain too
        {"MAX_Z9", ".MAX_Z9"},
        {"Body/Hat", "[\"Body/Hat\"]"},
        {"2nd", "[\"2nd\"]"},
        {"", "[\"\"]"},
        {"say \"hi\"", "[\"say \\\"hi\\\"\"]"},
        {"back\\slash", "[\"back\\\\slash\"]"},
        {"转盘", "[\"转盘\"]"},
    };
    for (const auto& [key, step] : cases)
        EXPECT_EQ(JsonReader::KeyStep(key), step) << key;
    EXPECT_EQ(JsonReader::IndexStep(12), "[12]");
}

TEST(JsonReaderTest, ALoneValueSpellsItsPathFromItselfWithoutAFile) {
    Json value = Json::parse(R"([1, 2, "three"])");
    try {
        // Without a file name the path has no "$" in front, so it can be joined onto the path of
        // whatever holds the value.
        JsonReader(value).Vec3();
        FAIL() << "read a string as a number";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "");
        EXPECT_EQ(e.path(), "[2]");
        EXPECT_STREQ(e.what(), "[2]: expected a number, got the string \"three\"");
        // A caller that knows the enclosing key can add it afterwards. PrependKey puts .m_Offset
        // before [2] and the text from what() follows suit; working on a copy leaves the caught
        // error as it was.
        DataError outer = e;
        outer.PrependKey("m_Offset");
        EXPECT_STREQ(outer.what(), ".m_Offset[2]: expected a number, got the string \"three\"");
    }
}

TEST(JsonReaderTest, SyntaxErrorsNameTheFileAndWhereTheParserStood) {
    // The path shows how far the parser had come. After [1, 2, it was waiting for the third entry,
    // hence $.a[2]; text after the closing brace is reported at the top, $. 1e400 is well-formed
    // but too large for a double.
    const std::pair<const char*, const char*> cases[] = {
        {"", "t.json: $: parse error at line 1, column 1"},
        {R"({"a": [1, 2,)", "t.json: $.a[2]: parse error"},
        {R"({"a": {"b c": tru}})", "t.json: $.a[\"b c\"]: parse error"},
        {R"({"a": 1e400})", "t.json: $.a: number overflow"},
        {R"({"a": 1} x)", "t.json: $: parse error"},
        {"{\"a\xff\": 1}", "t.json: $: parse error"},
    };
    for (const auto& [text, message] : cases) {
        try {
            JsonReader::Parse(text, "t.json");
            ADD_FAILURE() << "parsed " << text;
        } catch (const DataError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test. The tail of the message is left open.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << text << "\n" << e.what();
            // PrintableText must find nothing to change. The row with the byte \xff would break
            // this if the message quoted the input unescaped.
            EXPECT_EQ(PrintableText(e.what()), e.what()) << "raw bytes in " << e.what();
        }
    }
}

// Reads everything in a small document the way a loader would.
void ReadLamp(const JsonReader& doc) {
    // The key lists here and below match kLamp, and each value in it is read. A value added to
    // kLamp but not read here would be rejected as an unknown key.
    doc.ExpectKeys({"name", "color", "size", "parts"});
    doc.Required("name").String();
    doc.Required("color").Rgba();
    doc.Required("size").Vec3();
    doc.Required("parts").ForEachItem([](size_t, const JsonReader& part) {
        part.ExpectKeys({"turn", "on", "count", "weights"});
        part.Required("turn").Rotation();
        part.Required("on").Bool();
        part.Required("count").Int();
        part.Required("weights").Numbers(2);
    });
}

// The adjacent literals join into one line of JSON. It ends with the closing brace and no trailing
// space, so that each shorter prefix is an incomplete document.
constexpr const char* kLamp =
    R"({"name": "Lamp", "color": "#FFD21F", "size": [1, 2, 3],)"
    R"( "parts": [{"turn": [0, 90, 0], "on": true, "count": 3, "weights": [0.5, 1]}]})";

// Every value below the top, with its path in the reader's notation.
struct Place {
    // The pointer is for replacing the value in a Json document and the path is for comparing with
    // error messages; both name the same place.
    Json::json_pointer pointer;
    std::string path;
};
// Walks depth first and records a value before those inside it: $.parts, $.parts[0],
// $.parts[0].turn, $.parts[0].turn[0] and so on. The top itself isn't recorded.
void Places(const Json& at, const Place& here, std::vector<Place>& out) {
    if (at.is_object()) {
        for (const auto& [key, value] : at.items()) {
            Place member{here.pointer / key, here.path + JsonReader::KeyStep(key)};
            out.push_back(member);
            // The recursion gets the local copy and not the element just pushed, since growing the
            // vector would leave a reference into it dangling.
            Places(value, member, out);
        }
    } else if (at.is_array()) {
        for (size_t i = 0; i < at.size(); ++i) {
            Place item{here.pointer / i, here.path + JsonReader::IndexStep(i)};
            out.push_back(item);
            Places(at[i], item, out);
        }
    }
}

TEST(JsonReaderTest, TruncatedAndWrongKindDocumentsFailWithTheRightPathAndNeverCrash) {
    const std::string text = kLamp;
    // The whole document has to read first; otherwise the failures expected below would prove
    // nothing.
    ReadLamp(JsonReader(JsonReader::Parse(text, "lamp.json"), "lamp.json"));
    // Covers each proper prefix, from the empty text at n = 0 up to the one lacking just the last
    // brace.
    for (size_t n = 0; n < text.size(); ++n) {
        try {
            ReadLamp(JsonReader(JsonReader::Parse(text.substr(0, n), "lamp.json"), "lamp.json"));
            ADD_FAILURE() << "read a truncated document: " << text.substr(0, n);
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("lamp.json: $", 0), 0u) << e.what();
        }
    }
    // Every value in turn replaced by one of every kind: it reads, or the message names it.
    const Json lamp = Json::parse(text);
    std::vector<Place> places;
    Places(lamp, {Json::json_pointer(), "$"}, places);
    const Json others[] = {nullptr, true, 7, -0.5, "x", Json::array(), Json::object()};
    for (const Place& at : places) {
        for (const Json& other : others) {
            // A fresh copy for each replacement keeps exactly one value changed, so the error can
            // be tied to that place.
            Json doc = lamp;
            doc[at.pointer] = other;
            try {
                // Not throwing is a valid outcome: 7 is fine for count, and an empty list for
                // parts just means no parts.
                ReadLamp(JsonReader(doc, "lamp.json"));
            } catch (const DataError& e) {
                // A prefix is compared because the error may be at the replaced value or at
                // something inside it, but not elsewhere.
                EXPECT_EQ(e.path().rfind(at.path, 0), 0u)
                    << at.path << " = " << other.dump() << ": " << e.what();
                EXPECT_EQ(e.file(), "lamp.json");
            }
        }
    }
}

}  // namespace
}  // namespace hh
