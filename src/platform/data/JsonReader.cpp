/*
 * Turns nodes of a parsed JSON tree into checked C++ values, throwing a DataError with file and
 * path at the first one that does not fit. Callers go down from a document reader through
 * Required, Optional and Item, each of which gives a new reader with a path one step longer. The
 * value methods test the kind of the node before taking the value out; a mismatch goes to
 * Expected, which adds what was found and ends in Fail. The helpers at the top describe nodes for
 * messages or convert them without throwing.
 */
#include "platform/data/JsonReader.h"

// A reader copies its path into each member and item it hands out, which is cheap for the
// few dozen values of a material or a controller. The flat lists of a mesh hold thousands of
// numbers, so Numbers and Ints read them in place and spell an item's path only to report it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"
#include "platform/data/JsonText.h"
#include "platform/math/MathUtil.h"

namespace hh {
namespace {

// Long strings are cut in messages; a fuzzed file may hold a string of megabytes.
constexpr size_t kShownLength = 60;

// The replace handler matters: by default dump throws on invalid UTF-8, and that exception would
// take the place of the error being reported.
std::string Shown(const Json& in) {
    std::string text = in.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The limit counts bytes of the dumped text, opening quote included, so a cut text is 63 bytes
    // long with its dots.
    if (text.size() > kShownLength)
        text = text.substr(0, kShownLength) + "...";
    return text;
}

std::string KindOf(const Json& in) {
    switch (in.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "the string " + Shown(in);
        case Json::value_t::array:
            return in.empty() ? "an empty list" : "a list of " + std::to_string(in.size());
        case Json::value_t::object:
            return "an object";
        // The library has three number types (signed, unsigned and float), which is_number gathers
        // here.
        default:
            return in.is_number() ? "the number " + Shown(in) : "a value";
    }
}

// Decides between the two spellings of a path step: "Wall_2" is plain, while "2nd", "Body/Hat" and
// the empty key are not. The ranges are spelt out so the result does not depend on the locale, and
// bytes of non-ASCII letters fail.
bool IsPlainName(std::string_view key) {
    if (key.empty() || (key[0] >= '0' && key[0] <= '9'))
        return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ColorFromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    // Both allowed lengths are odd, so after the '#' the digits come in pairs and i + 1 stays
    // inside the text. "#FF8000" gives 255, 128 and 0, that is 1, about 0.502 and 0, and alpha
    // keeps its 1.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A whole number in the 32-bit range; 2.0 counts.
std::optional<int> WholeNumber(const Json& in) {
    // A double holds each 32-bit integer exactly, so the limits and the values within them are
    // compared without rounding.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    double wide;
    // Unsigned has to be tested first, since is_number_integer is true for it too. Read as long
    // long, 18446744073709551615 would become -1 and pass the range test.
    if (in.is_number_unsigned())
        wide = static_cast<double>(in.get<unsigned long long>());
    else if (in.is_number_integer())
        wide = static_cast<double>(in.get<long long>());
    else if (in.is_number_float() && std::floor(in.get<double>()) == in.get<double>())
        wide = in.get<double>();
    else
        return std::nullopt;
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined.
    if (!(wide >= lo && wide <= hi))
        return std::nullopt;
    return static_cast<int>(wide);
}

std::optional<float> FloatNumber(const Json& in) {
    if (!in.is_number() || !FitsFloat(in))
        return std::nullopt;
    return in.get<float>();
}

// A flat list, a multiple of stride long, read in place: value(item) gives an item's value or
// nothing, and then the item's own reader reports what is wrong with it.
template <class T>
std::vector<T> FlatList(const JsonReader& list, size_t stride, std::string_view what,
                        std::optional<T> (*value)(const Json&), T (JsonReader::*report)() const) {
    // The stride must not be zero, as it divides the length. An empty list passes with any other
    // stride and gives an empty vector.
    size_t n = list.ListSize();
    if (n % stride != 0)
        list.Fail("expected a multiple of " + std::to_string(stride) + " " + std::string(what) +
                  ", got " + std::to_string(n));
    std::vector<T> out;
    out.reserve(n);
    for (const Json& item : list.json()) {
        std::optional<T> v = value(item);
        // One value is pushed per item, so out.size() is the index of the current one. A reader
        // with its path is made only for an item that failed; report applies the same test as
        // value and therefore throws.
        out.push_back(v ? *v : (list.Item(out.size()).*report)());
    }
    return out;
}

}  // namespace

Json JsonReader::Parse(std::string_view text, std::string_view file) {
    try {
        return ParseJsonText<Json>(text);
    } catch (const JsonTextError& e) {
        // The parser knows the path and the problem but not the file, so the file name is added
        // here.
        throw DataError(std::string(file), e.path(), e.problem());
    }
}

JsonReader::JsonReader(const Json& document, std::string_view file)
    : value_(&document), file_(std::make_shared<const std::string>(file)), path_("$") {}

JsonReader::JsonReader(const Json& value) : value_(&value) {}

// The parent is only read during construction: "$.layers" with the step "[1]" becomes
// "$.layers[1]", and the file name is shared, not copied.
JsonReader::JsonReader(const JsonReader& parent, const Json& value, std::string step)
    : value_(&value), file_(parent.file_), path_(parent.path_ + step) {}

std::string JsonReader::KeyStep(std::string_view key) {
    if (IsPlainName(key))
        return "." + std::string(key);
    std::string out = "[\"";
    // Quotes and backslashes are escaped so the end of the key stays clear: a"b is written as
    // ["a\"b"].
    for (char c : key) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"]";
}

std::string JsonReader::IndexStep(size_t index) {
    return "[" + std::to_string(index) + "]";
}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(std::string(file()), path_, std::string(problem));
}

void JsonReader::Expected(std::string_view what) const {
    Fail("expected " + std::string(what) + ", got " + KindOf(*value_));
}

// Objects

void JsonReader::ExpectObject() const {
    if (!value_->is_object())
        Expected("an object");
}

void JsonReader::ExpectKeys(std::initializer_list<std::string_view> allowed) const {
    ExpectObject();
    for (const auto& [key, value] : value_->items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            continue;
        std::string list;
        for (std::string_view a : allowed)
            list += (list.empty() ? "" : ", ") + std::string(a);
        // Fails on the member's reader, so the path points at the unknown key itself and not at
        // the object around it.
        Member(key, value).Fail("unknown key '" + key + "' (keys: " + list + ")");
    }
}

bool JsonReader::Has(std::string_view key) const {
    ExpectObject();
    return value_->contains(key);
}

JsonReader JsonReader::Required(std::string_view key, std::string_view problem) const {
    if (std::optional<JsonReader> member = Optional(key))
        return *member;
    // Fail does not return, so no value is needed here. The path is that of the object, as the
    // member has none.
    Fail(problem.empty() ? "missing \"" + std::string(key) + "\"" : std::string(problem));
}

std::optional<JsonReader> JsonReader::Optional(std::string_view key) const {
    ExpectObject();
    auto it = value_->find(key);
    if (it == value_->end())
        return std::nullopt;
    return Member(it.key(), *it);
}

JsonReader JsonReader::Member(const std::string& key, const Json& value) const {
    return JsonReader(*this, value, KeyStep(key));
}

// Lists

void JsonReader::ExpectList() const {
    if (!value_->is_array())
        Expected("a list");
}

size_t JsonReader::ListSize() const {
    ExpectList();
    return value_->size();
}

JsonReader JsonReader::Item(size_t index) const {
    // ListSize also checks that the value is a list, so the indexing below is reached only with an
    // array and an index inside it.
    if (index >= ListSize())
        Fail("no item " + std::to_string(index) + " in a list of " +
             std::to_string(value_->size()));
    return JsonReader(*this, (*value_)[index], IndexStep(index));
}

// Values

bool JsonReader::Bool() const {
    if (!value_->is_boolean())
        Expected("true or false");
    return value_->get<bool>();
}

int JsonReader::Int() const {
    std::optional<int> n = WholeNumber(*value_);
    if (!n)
        Expected("a whole number in the 32-bit range");
    return *n;
}

float JsonReader::Number() const {
    if (!value_->is_number())
        Expected("a number");
    // Checked before the conversion, because a double outside the float range, such as 1e300, has
    // no defined float value.
    if (!FitsFloat(*value_))
        Expected("a number in the float range");
    return value_->get<float>();
}

double JsonReader::Double() const {
    if (!value_->is_number())
        Expected("a number");
    return value_->get<double>();
}

std::string JsonReader::String() const {
    if (!value_->is_string())
        Expected("a string");
    return value_->get<std::string>();
}

template <int N>
glm::vec<N, float> JsonReader::Vector() const {
    if (!value_->is_array() || value_->size() != static_cast<size_t>(N))
        Expected("a list of " + std::to_string(N) + " numbers");
    glm::vec<N, float> v;
    // Going through Item gives a bad component its own path, such as $.size[1].
    for (int i = 0; i < N; ++i)
        v[i] = Item(static_cast<size_t>(i)).Number();
    return v;
}

glm::vec2 JsonReader::Vec2() const {
    return Vector<2>();
}
glm::vec3 JsonReader::Vec3() const {
    return Vector<3>();
}
glm::vec4 JsonReader::Vec4() const {
    return Vector<4>();
}

glm::quat JsonReader::Rotation() const {
    // Vector would reject a wrong length too, but this check comes first so that the message
    // speaks of Euler degrees.
    if (!value_->is_array() || value_->size() != 3)
        Expected("a rotation as Euler degrees [x, y, z]");
    return MathUtil::Euler(Vector<3>());
}

Color JsonReader::Rgba() const {
    if (value_->is_string()) {
        if (std::optional<Color> c = ColorFromHex(value_->get_ref<const std::string&>()))
            return *c;
        Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!value_->is_array() || (value_->size() != 3 && value_->size() != 4))
        Expected("a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
    // Alpha starts at 1 and is overwritten only when the list has a fourth item.
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < value_->size(); ++i)
        c[i] = Item(i).Number();
    return {c[0], c[1], c[2], c[3]};
}

// The result is a position in names, so the caller's order of names is what gives it meaning. A
// value that is not a string falls through to the same message as an unknown name.
size_t JsonReader::OneOf(std::initializer_list<std::string_view> names) const {
    if (value_->is_string()) {
        auto it = std::find(names.begin(), names.end(), value_->get_ref<const std::string&>());
        if (it != names.end())
            return static_cast<size_t>(it - names.begin());
    }
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with "or", the others with commas: three names read "A", "B" or
        // "C".
        if (i > 0)
            list += i + 1 == names.size() ? " or " : ", ";
        list += "\"" + std::string(names.begin()[i]) + "\"";
    }
    Expected(list);
}

// With a stride of 3, lists of 0, 3 or 6 numbers are accepted and one of 4 fails before its items
// are looked at.
std::vector<float> JsonReader::Numbers(size_t stride) const {
    return FlatList(*this, stride, "numbers", FloatNumber, &JsonReader::Number);
}

std::vector<int> JsonReader::Ints(size_t stride) const {
    return FlatList(*this, stride, "whole numbers", WholeNumber, &JsonReader::Int);
}

}  // namespace hh
