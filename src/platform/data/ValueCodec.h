#pragma once
// ValueCodec: reads and writes the values of scene data. Field templates call these so that
// JSON handling stays out of the component code. The plain kinds are read by JsonReader and
// written the way it reads them (see JsonReader.h); every Read throws DataError, with the path
// below the value it was given (".x", "[2]").
//
//   bool          true / false
//   int           a whole number in the 32-bit range
//   float, double any number (a float within its range)
//   std::string   "text";  AssetPath: "prefabs/body.json"
//   glm::vec2/3/4 [x, y], [x, y, z], [x, y, z, w]
//   Color         [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   glm::quat     Euler degrees [x, y, z] (applied z, x, y)
//   enum          "MemberName"
//   references    null, "@/Path/From/Root", "@/Path:Type", "@./Path/From/File/Root", "@."

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/data/AssetPath.h"
#include "platform/data/RecordType.h"
#include "platform/math/Color.h"

namespace hh {

class Component;
class DataContext;
class GameObject;
struct EnumTable;

// A parsed reference: the object it names and the ":Type" part, if any.
struct RefTarget {
    GameObject* object = nullptr;  // null for a JSON null
    std::string componentType;     // "Type" of "@/Path:Type"; empty when absent
    std::string text;              // the reference as written, for messages
};

class ValueCodec {
public:
    static void Read(bool& out, const Json& in);
    static void Read(int& out, const Json& in);
    static void Read(float& out, const Json& in);
    static void Read(double& out, const Json& in);
    static void Read(std::string& out, const Json& in);
    static void Read(AssetPath& out, const Json& in);
    static void Read(glm::vec2& out, const Json& in);
    static void Read(glm::vec3& out, const Json& in);
    static void Read(glm::vec4& out, const Json& in);
    static void Read(Color& out, const Json& in);
    static void Read(glm::quat& out, const Json& in);

    static void Write(bool value, Json& out);
    static void Write(int value, Json& out);
    static void Write(float value, Json& out);
    static void Write(double value, Json& out);
    static void Write(const std::string& value, Json& out);
    static void Write(const AssetPath& value, Json& out);
    static void Write(glm::vec2 value, Json& out);
    static void Write(glm::vec3 value, Json& out);
    static void Write(glm::vec4 value, Json& out);
    static void Write(Color value, Json& out);
    static void Write(const glm::quat& value, Json& out);

    static long long ReadEnum(const Json& in, const EnumTable& table);
    // A value without a name is written as its number.
    static void WriteEnum(long long value, const EnumTable& table, Json& out);

    // Lists. ListSize throws unless in is a list; out becomes an empty list.
    static size_t ListSize(const Json& in);
    static const Json& ListItem(const Json& in, size_t index);
    static void MakeList(Json& out);
    static Json& AppendListItem(Json& out);

    // References. ReadReference throws when the text is malformed or names nothing.
    static RefTarget ReadReference(const Json& in, DataContext& context);
    static void ExpectNoComponentType(const RefTarget& target);
    // The component a reference picks for a field of type wanted: with ":Type", the first
    // component of that registered type (or "Transform"); without, firstOfWanted(object).
    // isWanted checks that the pick is of the field's type. Throws when nothing fits.
    static Component* PickComponent(const RefTarget& target, const std::string& wanted,
                                    Component* (*firstOfWanted)(GameObject&),
                                    bool (*isWanted)(const Component&));
    // "@/Path" for an object, "@/Path:Type" for a component, null for none.
    static void WriteReference(const GameObject* object, const Component* component, Json& out);
    // "Root/Child/Grand" of an object in its scene.
    static std::string PathOf(const GameObject& object);
};

}  // namespace hh
