#pragma once
// Internal to the render module: readers for the JSON values of render assets. Every error
// is thrown as std::runtime_error reading "<source>: at <json path>: <problem>".

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace hh {

class RenderJson {
public:
    RenderJson(std::string source) : source_(std::move(source)) {}

    // Parses text; a syntax error names the source and the line.
    nlohmann::json Parse(std::string_view text) const;

    [[noreturn]] void Fail(std::string_view path, std::string_view problem) const;
    // Fails on keys that are not in `allowed`, so a misspelt key is reported, not ignored.
    void CheckKeys(const nlohmann::json& object, std::string_view path,
                   std::initializer_list<std::string_view> allowed) const;

    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    Color ReadColor(const nlohmann::json& v, std::string_view path) const;
    glm::vec2 ReadVec2(const nlohmann::json& v, std::string_view path) const;
    glm::vec3 ReadVec3(const nlohmann::json& v, std::string_view path) const;
    glm::vec4 ReadVec4(const nlohmann::json& v, std::string_view path) const;
    float ReadFloat(const nlohmann::json& v, std::string_view path) const;
    int ReadInt(const nlohmann::json& v, std::string_view path) const;
    bool ReadBool(const nlohmann::json& v, std::string_view path) const;
    std::string ReadString(const nlohmann::json& v, std::string_view path) const;

    const std::string& source() const { return source_; }

private:
    void ReadFloats(const nlohmann::json& v, std::string_view path, float* out, int count) const;

    std::string source_;
};

}  // namespace hh
