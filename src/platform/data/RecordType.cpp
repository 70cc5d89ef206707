#include "platform/data/RecordType.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"

namespace hh {

void RecordType::AddField(FieldInfo field) {
    auto same = [&](const FieldInfo& f) { return f.name == field.name; };
    auto it = std::find_if(fields_.begin(), fields_.end(), same);
    if (it != fields_.end())
        *it = std::move(field);
    else
        fields_.push_back(std::move(field));
}

void RecordType::AddMethod(MethodInfo method) {
    auto same = [&](const MethodInfo& m) { return m.name == method.name; };
    auto it = std::find_if(methods_.begin(), methods_.end(), same);
    if (it != methods_.end())
        *it = std::move(method);
    else
        methods_.push_back(std::move(method));
}

const FieldInfo* RecordType::FindField(std::string_view name) const {
    for (const FieldInfo& f : fields_)
        if (f.name == name)
            return &f;
    return nullptr;
}

const MethodInfo* RecordType::FindMethod(std::string_view name) const {
    for (const MethodInfo& m : methods_)
        if (m.name == name)
            return &m;
    return nullptr;
}

std::string RecordType::FieldList() const {
    std::string out;
    for (const FieldInfo& f : fields_) {
        if (!out.empty())
            out += ", ";
        out += f.name;
    }
    return out.empty() ? "none" : out;
}

void RecordType::Read(void* object, const Json& in, DataContext& context) const {
    if (!in.is_object())
        throw DataError("expected an object with the fields of " + name_);
    for (const auto& [key, value] : in.items()) {
        if (FindField(key) == nullptr) {
            DataError e("unknown field '" + key + "' of " + name_ + " (fields: " + FieldList() +
                        ")");
            e.PrependKey(key);
            throw e;
        }
    }
    for (const FieldInfo& f : fields_) {
        auto it = in.find(f.name);
        if (it != in.end())
            DataError::AtKey(f.name, [&] { f.read(object, *it, context); });
    }
}

void RecordType::Write(const void* object, Json& out) const {
    out = Json::object();
    for (const FieldInfo& f : fields_)
        f.write(object, out[f.name]);
}

void RecordType::Copy(void* dst, const void* src, const RefRemap& remap) const {
    for (const FieldInfo& f : fields_)
        f.copy(dst, src, remap);
}

}  // namespace hh
