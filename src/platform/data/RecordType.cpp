/*
 * Keeps a type's fields and methods as ordered lists and runs the per-field accessors over an
 * object. Read, Write and Copy each go through the fields in declaration order, so a setter can
 * rely on the fields declared before it having been handled.
 */
#include "platform/data/RecordType.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"

namespace hh {

namespace {

// Fields and methods are few per type: a list in declaration order, searched by name.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// A replaced entry keeps its old position. If a base declares a, b and the subclass declares a
// again, the order stays a, b, and the new a is still read first.
template <class T>
void AddOrReplace(std::vector<T>& list, T entry) {
    if (const T* same = FindNamed(list, entry.name))
        list[static_cast<size_t>(same - list.data())] = std::move(entry);
    else
        list.push_back(std::move(entry));
}

}  // namespace

void RecordType::AddField(FieldInfo field) {
    AddOrReplace(fields_, std::move(field));
}

void RecordType::AddMethod(MethodInfo method) {
    AddOrReplace(methods_, std::move(method));
}

const FieldInfo* RecordType::FindField(std::string_view name) const {
    return FindNamed(fields_, name);
}

const MethodInfo* RecordType::FindMethod(std::string_view name) const {
    return FindNamed(methods_, name);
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
    // Every key is checked before any field is set, so an unknown key leaves the object untouched.
    // A bad value found in the second loop doesn't: the fields before it are already set.
    for (const auto& [key, value] : in.items()) {
        if (FindField(key) == nullptr) {
            DataError e("unknown field '" + key + "' of " + name_ + " (fields: " + FieldList() +
                        ")");
            e.PrependKey(key);
            throw e;
        }
    }
    // Goes by the declared fields rather than the keys, so the order of keys in the JSON has no
    // effect on the order of setting.
    for (const FieldInfo& f : fields_) {
        auto it = in.find(f.name);
        if (it != in.end())
            DataError::AtKey(f.name, [&] { f.read(object, *it, context); });
    }
}

void RecordType::Write(const void* object, Json& out) const {
    out = Json::object();
    // Indexing with a new name adds the key, so the output lists its keys in declaration order.
    for (const FieldInfo& f : fields_)
        f.write(object, out[f.name]);
}

void RecordType::Copy(void* dst, const void* src, const RefRemap& remap) const {
    for (const FieldInfo& f : fields_)
        f.copy(dst, src, remap);
}

}  // namespace hh
