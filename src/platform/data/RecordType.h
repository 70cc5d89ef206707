#pragma once
// RecordType: the scene fields and callable methods of one reflected type (a component or a
// plain record), as built by its static Reflect function. Every accessor takes a pointer to
// an object of exactly the described type.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hh {

class DataContext;
class Object;

using Json = nlohmann::ordered_json;
// Original object or component -> its copy, for Instantiate.
using RefRemap = std::unordered_map<const Object*, Object*>;

struct FieldInfo {
    std::string name;
    // Sets the field from a JSON value; throws DataError.
    std::function<void(void* object, const Json& value, DataContext& context)> read;
    std::function<void(const void* object, Json& out)> write;
    // dst.field = src.field with references into the copied tree remapped; dst may be src.
    std::function<void(void* dst, const void* src, const RefRemap& remap)> copy;
};

struct MethodInfo {
    std::string name;
    bool takesInt = false;
    // Methods without a parameter ignore the argument; int methods get 0 when none is given.
    std::function<void(void* object, std::optional<int> argument)> call;
};

class RecordType {
public:
    explicit RecordType(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A field or method with a name already present replaces it (a subclass redefining it).
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method);

    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // "a, b, c", for error messages.
    std::string FieldList() const;

    // Sets fields from a JSON object in declaration order; keys not given keep their value.
    // An unknown key or a bad value throws DataError.
    void Read(void* object, const Json& in, DataContext& context) const;
    // Writes every field into out, which becomes a JSON object.
    void Write(const void* object, Json& out) const;
    void Copy(void* dst, const void* src, const RefRemap& remap) const;
    void Remap(void* object, const RefRemap& remap) const { Copy(object, object, remap); }

private:
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

}  // namespace hh
