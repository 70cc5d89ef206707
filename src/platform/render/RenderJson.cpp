/*
 * Checks JSON values and converts them to the types used by render assets. Parse produces the
 * document, CheckKeys vets an object's keys, and the Read methods each convert one value. The
 * caller passes the JSON path along with each value, as the value does not carry it, and failed
 * checks end in Fail, which adds the source name. The vector readers and the array form of colours
 * share ReadFloats.
 */
#include "platform/render/RenderJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/data/JsonText.h"

namespace hh {
namespace {

// Returns 0 to 15, or -1 for a character that is not a hex digit, which ReadColor uses as its
// validity test.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

nlohmann::json RenderJson::Parse(std::string_view text) const {
    try {
        return ParseJsonText<nlohmann::json>(text);
    } catch (const JsonTextError& e) {
        // The message carries the JSON path, line and column.
        throw std::runtime_error(source_ + ": invalid JSON: " + e.what());
    }
}

// An empty path means the document root and is shown as "/".
void RenderJson::Fail(std::string_view path, std::string_view problem) const {
    throw std::runtime_error(source_ + ": at " + std::string(path.empty() ? "/" : path) + ": " +
                             std::string(problem));
}

void RenderJson::CheckKeys(const nlohmann::json& object, std::string_view path,
                           std::initializer_list<std::string_view> allowed) const {
    if (!object.is_object())
        Fail(path, "expected an object");
    for (const auto& [key, value] : object.items()) {
        // Stops at the first unknown key and lists the allowed ones in the message.
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string list;
            for (std::string_view a : allowed)
                list += (list.empty() ? "" : ", ") + std::string(a);
            Fail(std::string(path) + "/" + key, "unknown key (expected one of: " + list + ")");
        }
    }
}

// out must have room for count floats. They are written one by one, so a failure partway leaves
// the earlier ones changed.
void RenderJson::ReadFloats(const nlohmann::json& v, std::string_view path, float* out,
                            int count) const {
    if (!v.is_array() || static_cast<int>(v.size()) != count)
        Fail(path, "expected an array of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) {
        if (!v[i].is_number())
            Fail(std::string(path) + "/" + std::to_string(i), "expected a number");
        // Checked before the conversion, because a JSON number is held as a double and one such as
        // 1e39 lies beyond the largest float, about 3.4e38.
        if (!FitsFloat(v[i]))
            Fail(std::string(path) + "/" + std::to_string(i),
                 "expected a number in the float range");
        out[i] = v[i].get<float>();
    }
}

Color RenderJson::ReadColor(const nlohmann::json& v, std::string_view path) const {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        bool ok = s.size() == 7 || s.size() == 9;
        // The length test comes first and short-circuits, so begin() + 1 is not evaluated on an
        // empty string.
        ok = ok && s[0] == '#' &&
             std::all_of(s.begin() + 1, s.end(), [](char c) { return HexDigit(c) >= 0; });
        if (!ok)
            Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        // Joins two hex digits and scales them to 0..1. In "#FF8000", byte(3) reads "80" as 8 * 16
        // + 0 = 128, giving about 0.502.
        auto byte = [&](size_t at) { return (HexDigit(s[at]) * 16 + HexDigit(s[at + 1])) / 255.f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starts at 1 so that a three-number colour keeps an opaque alpha.
        float c[4] = {1.f, 1.f, 1.f, 1.f};
        ReadFloats(v, path, c, static_cast<int>(v.size()));
        return {c[0], c[1], c[2], c[3]};
    }
    // Fail does not return, so no value is needed after it.
    Fail(path, "expected a colour: [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
}

glm::vec2 RenderJson::ReadVec2(const nlohmann::json& v, std::string_view path) const {
    glm::vec2 out;
    // Writes through the address of x, relying on glm storing a vector's components one after
    // another; ReadVec3 and ReadVec4 do the same.
    ReadFloats(v, path, &out.x, 2);
    return out;
}

glm::vec3 RenderJson::ReadVec3(const nlohmann::json& v, std::string_view path) const {
    glm::vec3 out;
    ReadFloats(v, path, &out.x, 3);
    return out;
}

glm::vec4 RenderJson::ReadVec4(const nlohmann::json& v, std::string_view path) const {
    glm::vec4 out;
    ReadFloats(v, path, &out.x, 4);
    return out;
}

float RenderJson::ReadFloat(const nlohmann::json& v, std::string_view path) const {
    // Accepts integers as well, so 2 and 2.0 are both valid here.
    if (!v.is_number())
        Fail(path, "expected a number");
    if (!FitsFloat(v))
        Fail(path, "expected a number in the float range");
    return v.get<float>();
}

int RenderJson::ReadInt(const nlohmann::json& v, std::string_view path) const {
    // The test is on how the number was parsed, not on its value: 3 passes, but 3.0 is a
    // floating-point number and fails.
    if (!v.is_number_integer())
        Fail(path, "expected an integer");
    return v.get<int>();
}

bool RenderJson::ReadBool(const nlohmann::json& v, std::string_view path) const {
    // Takes only the JSON literals; 0, 1 and "true" are rejected.
    if (!v.is_boolean())
        Fail(path, "expected true or false");
    return v.get<bool>();
}

std::string RenderJson::ReadString(const nlohmann::json& v, std::string_view path) const {
    if (!v.is_string())
        Fail(path, "expected a string");
    return v.get<std::string>();
}

}  // namespace hh
