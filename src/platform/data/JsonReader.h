#pragma once
// JsonReader: reads the values of a parsed data file and knows where it stands in it, so every
// data file (scenes, prefabs, materials, meshes, animations) reports a problem the same way, as
// a DataError reading
//
//     <file>: <JSON path>: <problem>
//     Material/Wall_Grey.json: $.color[2]: expected a number, got the string "x"
//
// The JSON path:
//   $             the whole document
//   .name         the member with that key, when the key is a plain name (ASCII letters,
//                 digits and '_', not starting with a digit)
//   ["Body/Hat"]  the member with any other key ('"' and '\' escaped with '\')
//   [3]           the item at index 3 of a list, counted from 0
// e.g. $.layers[1].states[0].transitions[0].to or $.override.children["Shade/Cap"].
// A reader of a lone value (no file) spells its path from that value down ("", "[2]", ".x"):
// whoever knows where the value stands puts that in front (the scene loader does).
//
// The value kinds, written the same way in every file:
//   Bool         true / false
//   Int          a whole number in the 32-bit range (2.0 counts, 2.5 does not)
//   Number       a number within the float range;  Double: any number
//   String       "text"
//   Vec2/3/4     [x, y], [x, y, z], [x, y, z, w]
//   Rotation     Euler degrees [x, y, z], applied z, then x, then y
//   Rgba         [r, g, b] or [r, g, b, a] in 0..1 (alpha 1 when left out), "#RRGGBB" or
//                "#RRGGBBAA"
// A value of the wrong kind fails with what was expected and what was there: "expected a list
// of 3 numbers, got a list of 2". Messages are printable: a byte that is not valid UTF-8, or a
// control character, is written \xNN.
//
// A reader refers to its JSON value, which must outlive it. It keeps the file name (shared with
// the readers made from it) and its own copy of the path, so a reader made from another
// (Member, Item) may outlive that one.

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/RecordType.h"
#include "platform/math/Color.h"

namespace hh {

class JsonReader {
public:
    // Parses the text of a data file (nesting and number limits in JsonText.h). Bad syntax
    // throws DataError naming the file and the path where the parser stood.
    static Json Parse(std::string_view text, std::string_view file);

    // The whole document of file: the path starts at "$".
    JsonReader(const Json& document, std::string_view file);
    // A lone value: no file, and the path starts empty.
    explicit JsonReader(const Json& value);

    const Json& json() const { return *value_; }
    std::string_view file() const { return file_ ? std::string_view(*file_) : std::string_view(); }
    const std::string& path() const { return path_; }

    // Throws DataError(file, path, problem).
    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails with "expected <what>, got <what the value is>".
    [[noreturn]] void Expected(std::string_view what) const;

    // Objects. Each of these fails unless the value is an object.
    void ExpectObject() const;
    // Fails at the first key not in allowed (a misspelt key is an error, not ignored).
    void ExpectKeys(std::initializer_list<std::string_view> allowed) const;
    bool Has(std::string_view key) const;
    // The member; when it is missing, fails with problem (default: missing "key").
    JsonReader Required(std::string_view key, std::string_view problem = {}) const;
    std::optional<JsonReader> Optional(std::string_view key) const;
    // f(const std::string& key, const JsonReader& member) for each member in file order.
    template <class F>
    void ForEachMember(F&& f) const;

    // Lists. Each of these fails unless the value is a list.
    size_t ListSize() const;
    JsonReader Item(size_t index) const;
    // f(size_t index, const JsonReader& item) for each item.
    template <class F>
    void ForEachItem(F&& f) const;

    bool Bool() const;
    int Int() const;
    float Number() const;
    double Double() const;
    std::string String() const;
    glm::vec2 Vec2() const;
    glm::vec3 Vec3() const;
    glm::vec4 Vec4() const;
    glm::quat Rotation() const;
    Color Rgba() const;
    // The index of the string among names; fails with "expected "A", "B" or "C", got ...".
    size_t OneOf(std::initializer_list<std::string_view> names) const;
    // A flat list of numbers (or whole numbers), a multiple of stride long.
    std::vector<float> Numbers(size_t stride = 1) const;
    std::vector<int> Ints(size_t stride = 1) const;

    // The path steps, as above: ".name" or ["key"], and "[3]".
    static std::string KeyStep(std::string_view key);
    static std::string IndexStep(size_t index);

private:
    JsonReader(const JsonReader& parent, const Json& value, std::string step);
    JsonReader Member(const std::string& key, const Json& value) const;
    void ExpectList() const;
    template <int N>
    glm::vec<N, float> Vector() const;

    const Json* value_;
    std::shared_ptr<const std::string> file_;  // null for a lone value
    std::string path_;
};

template <class F>
void JsonReader::ForEachMember(F&& f) const {
    ExpectObject();
    for (const auto& [key, value] : value_->items())
        f(key, Member(key, value));
}

template <class F>
void JsonReader::ForEachItem(F&& f) const {
    size_t n = ListSize();
    for (size_t i = 0; i < n; ++i)
        f(i, Item(i));
}

}  // namespace hh
