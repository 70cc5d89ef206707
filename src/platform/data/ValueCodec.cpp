/*
 * Converts single values between JSON and C++ for component fields. Plain kinds go through
 * JsonReader on the way in and are assigned to JSON on the way out, while enums are matched
 * against an EnumTable. References are read in two steps: the text is split and resolved to an
 * object through the DataContext, then a second call that knows the field's type checks or picks
 * the component. No state is kept between calls. Names and paths that match nothing end in a
 * DataError that quotes them.
 */
#include "platform/data/ValueCodec.h"

#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataContext.h"
#include "platform/data/DataError.h"
#include "platform/data/EnumTable.h"
#include "platform/data/JsonReader.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

template <int N>
void WriteVector(const glm::vec<N, float>& v, Json& out) {
    // Starts from a fresh array, because push_back would otherwise add to whatever out already
    // held.
    out = Json::array();
    for (int i = 0; i < N; ++i)
        out.push_back(v[i] + 0.f);  // no "-0.0" in written data
}

}  // namespace

void ValueCodec::Read(bool& out, const Json& in) {
    out = JsonReader(in).Bool();
}
void ValueCodec::Read(int& out, const Json& in) {
    out = JsonReader(in).Int();
}
void ValueCodec::Read(float& out, const Json& in) {
    out = JsonReader(in).Number();
}
void ValueCodec::Read(double& out, const Json& in) {
    out = JsonReader(in).Double();
}
void ValueCodec::Read(std::string& out, const Json& in) {
    out = JsonReader(in).String();
}
void ValueCodec::Read(AssetPath& out, const Json& in) {
    // Checked before get, so that a wrong kind is reported in Expected's words and not as the JSON
    // library's own type error.
    if (!in.is_string())
        JsonReader(in).Expected("an asset path string");
    out.path = in.get<std::string>();
}
void ValueCodec::Read(glm::vec2& out, const Json& in) {
    out = JsonReader(in).Vec2();
}
void ValueCodec::Read(glm::vec3& out, const Json& in) {
    out = JsonReader(in).Vec3();
}
void ValueCodec::Read(glm::vec4& out, const Json& in) {
    out = JsonReader(in).Vec4();
}
void ValueCodec::Read(Color& out, const Json& in) {
    out = JsonReader(in).Rgba();
}
void ValueCodec::Read(glm::quat& out, const Json& in) {
    out = JsonReader(in).Rotation();
}

void ValueCodec::Write(bool value, Json& out) {
    out = value;
}
void ValueCodec::Write(int value, Json& out) {
    out = value;
}
// JSON holds fractions as doubles, so the float is widened: 0.1f is written as about 0.100000001.
void ValueCodec::Write(float value, Json& out) {
    out = value;
}
void ValueCodec::Write(double value, Json& out) {
    out = value;
}
void ValueCodec::Write(const std::string& value, Json& out) {
    out = value;
}
void ValueCodec::Write(const AssetPath& value, Json& out) {
    out = value.path;
}
void ValueCodec::Write(glm::vec2 value, Json& out) {
    WriteVector<2>(value, out);
}
void ValueCodec::Write(glm::vec3 value, Json& out) {
    WriteVector<3>(value, out);
}
void ValueCodec::Write(glm::vec4 value, Json& out) {
    WriteVector<4>(value, out);
}
// Alpha is written even when it is 1, so the result has four numbers whichever form the colour was
// read from.
void ValueCodec::Write(Color value, Json& out) {
    out = Json::array({value.r, value.g, value.b, value.a});
}
// Several angle triples can describe one rotation, so the angles written may differ from those
// once read.
void ValueCodec::Write(const glm::quat& value, Json& out) {
    WriteVector<3>(MathUtil::ToEuler(value), out);
}

// Only a member's name is accepted, not its number. Both errors list the valid members, so the
// data can be corrected from the message alone.
long long ValueCodec::ReadEnum(const Json& in, const EnumTable& table) {
    if (!in.is_string())
        JsonReader(in).Expected("a member name of " + table.typeName + " (" + table.MemberList() +
                                ")");
    auto name = in.get<std::string>();
    if (auto value = table.ValueOf(name))
        return *value;
    throw DataError("'" + name + "' is not a member of " + table.typeName +
                    " (members: " + table.MemberList() + ")");
}

void ValueCodec::WriteEnum(long long value, const EnumTable& table, Json& out) {
    if (const std::string* name = table.NameOf(value))
        out = *name;
    else
        out = value;
}

size_t ValueCodec::ListSize(const Json& in) {
    return JsonReader(in).ListSize();
}

// at() checks the bound but throws the JSON library's exception, not a DataError, so keep index
// below ListSize(in).
const Json& ValueCodec::ListItem(const Json& in, size_t index) {
    return in.at(index);
}

void ValueCodec::MakeList(Json& out) {
    out = Json::array();
}

// The null is a placeholder for the caller to overwrite. The returned reference points into the
// array's storage, so fill it before the next append, which may move the items.
Json& ValueCodec::AppendListItem(Json& out) {
    out.push_back(nullptr);
    return out.back();
}

// "@/Root/Arm:Hinge" loses its "@/", then splits at the colon into the path "Root/Arm" and the
// type "Hinge". A JSON null returns at once with a null object, which callers must handle before
// PickComponent.
RefTarget ValueCodec::ReadReference(const Json& in, DataContext& context) {
    RefTarget target;
    if (in.is_null())
        return target;
    const char* expected = "a reference \"@/Path\", \"@/Path:Type\", \"@./Path\" or null";
    if (!in.is_string())
        JsonReader(in).Expected(expected);
    target.text = in.get<std::string>();
    // A view into target.text, so that string must not change while text is in use.
    std::string_view text = target.text;
    bool fromAnchor = text.starts_with("@./") || text == "@.";
    if (!fromAnchor && !text.starts_with("@/"))
        JsonReader(in).Expected(expected);
    // "@." has only two characters, so the count is capped to leave an empty path.
    text.remove_prefix(fromAnchor ? std::min<size_t>(3, text.size()) : 2);
    // The last colon splits off the type, so "A:B:Hinge" gives the path "A:B".
    size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        target.componentType = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
        if (target.componentType.empty())
            throw DataError("the reference \"" + target.text + "\" has no type after ':'");
    }
    // An empty path is an error only from the root. After "@." or in "@./:Type" it is passed on to
    // the context.
    if (!fromAnchor && text.empty())
        throw DataError("the reference \"" + target.text + "\" names no object");
    target.object = context.FindReferenced(text, fromAnchor);
    if (target.object == nullptr)
        throw DataError("no object at \"" + target.text + "\"");
    return target;
}

void ValueCodec::ExpectNoComponentType(const RefTarget& target) {
    if (!target.componentType.empty())
        throw DataError("the field takes an object, but \"" + target.text + "\" names a component");
}

// target.object must not be null. The two function pointers carry the field's type, which lets
// this code stay free of templates.
Component* ValueCodec::PickComponent(const RefTarget& target, const std::string& wanted,
                                     Component* (*firstOfWanted)(GameObject&),
                                     bool (*isWanted)(const Component&)) {
    GameObject& object = *target.object;
    if (target.componentType.empty()) {
        if (Component* c = firstOfWanted(object))
            return c;
        throw DataError("\"" + target.text + "\" has no " + wanted + " component");
    }
    Component* found = nullptr;
    // Transform is taken from the object directly, without asking the registry or searching
    // components().
    if (target.componentType == "Transform") {
        found = &object.transform();
    } else {
        const ComponentType* type = ComponentRegistry::Instance().Find(target.componentType);
        if (type == nullptr)
            throw DataError("unknown component type '" + target.componentType + "' in \"" +
                            target.text + "\"");
        // The first match in components() order wins, so a reference cannot tell two components of
        // one type apart.
        for (const auto& c : object.components()) {
            if (type->isInstance(*c)) {
                found = c.get();
                break;
            }
        }
        if (found == nullptr)
            throw DataError("\"" + target.text + "\": the object has no " + target.componentType +
                            " component");
    }
    // The type named in the text may exist on the object and still not suit the field, so the pick
    // is checked last.
    if (!isWanted(*found))
        throw DataError("\"" + target.text + "\" is a " + target.componentType +
                        ", but the field takes a " + wanted);
    return found;
}

// Paths are written from the root, never as "@./". A Transform gets no ":Type" and so looks the
// same as its object.
void ValueCodec::WriteReference(const GameObject* object, const Component* component, Json& out) {
    if (object == nullptr) {
        out = nullptr;
        return;
    }
    std::string text = "@/" + PathOf(*object);
    if (component != nullptr && component != &object->transform())
        text += ":" + ComponentRegistry::Instance().NameOf(*component);
    out = text;
}

std::string ValueCodec::PathOf(const GameObject& object) {
    std::string path = object.name();
    // Climbs to the root, putting each parent in front: "Grand", "Child/Grand",
    // "Root/Child/Grand".
    for (const GameObject* p = object.ParentObject(); p != nullptr; p = p->ParentObject())
        path = p->name() + "/" + path;
    return path;
}

}  // namespace hh
