#include "platform/data/ValueCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataContext.h"
#include "platform/data/DataError.h"
#include "platform/data/EnumTable.h"
#include "platform/data/JsonText.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

std::string KindOf(const Json& in) {
    switch (in.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "the string " + in.dump();
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return in.is_number() ? "the number " + in.dump() : "a value";
    }
}

[[noreturn]] void WrongKind(std::string_view expected, const Json& in) {
    throw DataError("expected " + std::string(expected) + ", got " + KindOf(in));
}

float Number(const Json& in, std::string_view expected) {
    if (!in.is_number())
        WrongKind(expected, in);
    if (!FitsFloat(in))
        WrongKind(std::string(expected) + " in the float range", in);
    return in.get<float>();
}

// A list of exactly n numbers.
template <int N>
glm::vec<N, float> Vector(const Json& in) {
    static const std::string expected = "a list of " + std::to_string(N) + " numbers";
    if (!in.is_array() || in.size() != static_cast<size_t>(N))
        WrongKind(expected, in);
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i)
        v[i] = Number(in[static_cast<size_t>(i)], expected);
    return v;
}

template <int N>
void WriteVector(const glm::vec<N, float>& v, Json& out) {
    out = Json::array();
    for (int i = 0; i < N; ++i)
        out.push_back(v[i] + 0.f);  // no "-0.0" in written data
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

Color ColorFromHex(const std::string& text) {
    const std::string expected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        WrongKind(expected, Json(text));
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            WrongKind(expected, Json(text));
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void ValueCodec::Read(bool& out, const Json& in) {
    if (!in.is_boolean())
        WrongKind("true or false", in);
    out = in.get<bool>();
}

void ValueCodec::Read(int& out, const Json& in) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (in.is_number_integer()) {
        auto wide = in.is_number_unsigned() ? static_cast<double>(in.get<unsigned long long>())
                                            : static_cast<double>(in.get<long long>());
        if (wide >= lo && wide <= hi) {
            out = static_cast<int>(wide);
            return;
        }
    } else if (in.is_number_float()) {
        double d = in.get<double>();
        if (std::floor(d) == d && d >= lo && d <= hi) {
            out = static_cast<int>(d);
            return;
        }
    }
    WrongKind("a whole number in the 32-bit range", in);
}

void ValueCodec::Read(float& out, const Json& in) {
    out = Number(in, "a number");
}

void ValueCodec::Read(double& out, const Json& in) {
    if (!in.is_number())
        WrongKind("a number", in);
    out = in.get<double>();
}

void ValueCodec::Read(std::string& out, const Json& in) {
    if (!in.is_string())
        WrongKind("a string", in);
    out = in.get<std::string>();
}

void ValueCodec::Read(AssetPath& out, const Json& in) {
    if (!in.is_string())
        WrongKind("an asset path string", in);
    out.path = in.get<std::string>();
}

void ValueCodec::Read(glm::vec2& out, const Json& in) {
    out = Vector<2>(in);
}
void ValueCodec::Read(glm::vec3& out, const Json& in) {
    out = Vector<3>(in);
}
void ValueCodec::Read(glm::vec4& out, const Json& in) {
    out = Vector<4>(in);
}

void ValueCodec::Read(Color& out, const Json& in) {
    if (in.is_string()) {
        out = ColorFromHex(in.get<std::string>());
        return;
    }
    const char* expected = "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    if (!in.is_array() || (in.size() != 3 && in.size() != 4))
        WrongKind(expected, in);
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < in.size(); ++i)
        c[i] = Number(in[i], expected);
    out = {c[0], c[1], c[2], c[3]};
}

void ValueCodec::Read(glm::quat& out, const Json& in) {
    if (!in.is_array() || in.size() != 3)
        WrongKind("a rotation as Euler degrees [x, y, z]", in);
    out = MathUtil::Euler(Vector<3>(in));
}

void ValueCodec::Write(bool value, Json& out) {
    out = value;
}
void ValueCodec::Write(int value, Json& out) {
    out = value;
}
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
void ValueCodec::Write(Color value, Json& out) {
    out = Json::array({value.r, value.g, value.b, value.a});
}
void ValueCodec::Write(const glm::quat& value, Json& out) {
    WriteVector<3>(MathUtil::ToEuler(value), out);
}

long long ValueCodec::ReadEnum(const Json& in, const EnumTable& table) {
    if (!in.is_string())
        WrongKind("a member name of " + table.typeName + " (" + table.MemberList() + ")", in);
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
    if (!in.is_array())
        WrongKind("a list", in);
    return in.size();
}

const Json& ValueCodec::ListItem(const Json& in, size_t index) {
    return in.at(index);
}

void ValueCodec::MakeList(Json& out) {
    out = Json::array();
}

Json& ValueCodec::AppendListItem(Json& out) {
    out.push_back(nullptr);
    return out.back();
}

RefTarget ValueCodec::ReadReference(const Json& in, DataContext& context) {
    RefTarget target;
    if (in.is_null())
        return target;
    const char* expected = "a reference \"@/Path\", \"@/Path:Type\", \"@./Path\" or null";
    if (!in.is_string())
        WrongKind(expected, in);
    target.text = in.get<std::string>();
    std::string_view text = target.text;
    bool fromAnchor = text.starts_with("@./") || text == "@.";
    if (!fromAnchor && !text.starts_with("@/"))
        WrongKind(expected, in);
    text.remove_prefix(fromAnchor ? std::min<size_t>(3, text.size()) : 2);
    size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        target.componentType = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
        if (target.componentType.empty())
            throw DataError("the reference \"" + target.text + "\" has no type after ':'");
    }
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
    if (target.componentType == "Transform") {
        found = &object.transform();
    } else {
        const ComponentType* type = ComponentRegistry::Instance().Find(target.componentType);
        if (type == nullptr)
            throw DataError("unknown component type '" + target.componentType + "' in \"" +
                            target.text + "\"");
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
    if (!isWanted(*found))
        throw DataError("\"" + target.text + "\" is a " + target.componentType +
                        ", but the field takes a " + wanted);
    return found;
}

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
    for (const GameObject* p = object.ParentObject(); p != nullptr; p = p->ParentObject())
        path = p->name() + "/" + path;
    return path;
}

}  // namespace hh
