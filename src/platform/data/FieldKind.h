/*
 * Gives a supported C++ type a set of static functions, Read, Write and Remap, chosen at compile
 * time by the constraints on each specialization. Plain values and enums end in ValueCodec. A
 * vector passes each item on to the item type's own kind, and a record passes itself to its
 * RecordType, so nested data is followed down to its leaves. Remap works on a value already copied
 * from an original and changes only references, swapping those found in the map for their copies.
 */
#pragma once
// FieldKind<V>: how a C++ type is read from scene data, written back and copied by
// Instantiate. Kinds: the plain values of ValueCodec.h, named enums (EnumTable.h),
// Ref<GameObject> / Ref<Transform> / Ref<AnyComponent>, std::vector of any kind, and plain
// records that have their own static Reflect(Reflector<R>&). A type without a kind gives a
// compile error naming FieldKind<YourType>.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/DataError.h"
#include "platform/data/EnumTable.h"
#include "platform/data/RecordType.h"
#include "platform/data/ValueCodec.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace hh {

// Declarations are enough here, as the code that uses them is in templates. Their definitions must
// be visible where a record's kind is instantiated.
template <class T>
class Reflector;
// The reflection of a record or component type, built once from T::Reflect.
template <class T>
const RecordType& RecordTypeOf();

template <class V>
struct FieldKind;

// The match is on the exact type, so a long or an unsigned is not a plain value and finds no kind
// here.
template <class V>
concept PlainValue = std::is_same_v<V, bool> || std::is_same_v<V, int> ||
    std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, AssetPath> || std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> ||
    std::is_same_v<V, glm::vec4> || std::is_same_v<V, Color> || std::is_same_v<V, glm::quat>;

// Objects are kept out even when they have a Reflect, so a component cannot be held by value as a
// field; it has to go through a Ref.
template <class V>
concept ReflectedRecord = !std::is_base_of_v<Object, V> && requires(Reflector<V> & r) {
    V::Reflect(r);
};

template <class T>
concept Referenceable = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

template <class V>
requires PlainValue<V>
struct FieldKind<V> {
    static constexpr bool kHasRefs = false;
    static void Read(V& v, const Json& in, DataContext&) { ValueCodec::Read(v, in); }
    static void Write(const V& v, Json& out) { ValueCodec::Write(v, out); }
    static void Remap(V&, const RefRemap&) {}
};

template <class E>
requires NamedEnum<E>
struct FieldKind<E> {
    static constexpr bool kHasRefs = false;
    static void Read(E& v, const Json& in, DataContext&) {
        v = static_cast<E>(ValueCodec::ReadEnum(in, EnumTableOf<E>()));
    }
    // The value is widened to long long so that one writer serves enums of different underlying
    // types.
    static void Write(const E& v, Json& out) {
        ValueCodec::WriteEnum(static_cast<long long>(v), EnumTableOf<E>(), out);
    }
    static void Remap(E&, const RefRemap&) {}
};

template <class T>
requires Referenceable<T>
struct FieldKind<Ref<T>> {
    static constexpr bool kHasRefs = true;

    static void Read(Ref<T>& v, const Json& in, DataContext& context) {
        RefTarget target = ValueCodec::ReadReference(in, context);
        // A reference to nothing clears the field, so a target it held before does not survive the
        // read.
        if (target.object == nullptr) {
            v.Reset();
        } else if constexpr (std::is_same_v<T, GameObject>) {
            ValueCodec::ExpectNoComponentType(target);
            v = Ref<T>(target.object);
        } else {
            // The first lambda looks a T up on the object, the second tests whether a given
            // component is a T. Together they let PickComponent stay free of templates.
            Component* c = ValueCodec::PickComponent(
                target, TypeName<T>(),
                [](GameObject& o) -> Component* { return o.GetComponent<T>(); },
                [](const Component& c) {
                    if constexpr (std::is_same_v<T, Component>) {
                        (void)c;
                        return true;  // any component will do
                    } else {
                        return dynamic_cast<const T*>(&c) != nullptr;
                    }
                });
            // The cast is unchecked and relies on both lambdas yielding only components that are a
            // T.
            v = Ref<T>(static_cast<T*>(c));
        }
    }

    static void Write(const Ref<T>& v, Json& out) {
        T* t = v.TryGet();
        if constexpr (std::is_same_v<T, GameObject>)
            ValueCodec::WriteReference(t, nullptr, out);
        else
            ValueCodec::WriteReference(t ? &t->gameObject() : nullptr, t, out);
    }

    // A reference whose target is not in the map stays as it is. If a door refers to its own
    // handle and to a lamp elsewhere, the copied door gets the copied handle but shares the lamp.
    static void Remap(Ref<T>& v, const RefRemap& remap) {
        T* t = v.TryGet();
        if (t == nullptr)
            return;
        auto it = remap.find(static_cast<const Object*>(t));
        // The static_cast needs the mapped object to have the type of the original; ObjectCloner
        // ensures this by copying a component only when the registered type is exactly its own.
        if (it != remap.end())
            v = Ref<T>(static_cast<T*>(it->second));
    }
};

template <class V>
struct FieldKind<std::vector<V>> {
    static constexpr bool kHasRefs = FieldKind<V>::kHasRefs;

    static void Read(std::vector<V>& v, const Json& in, DataContext& context) {
        size_t n = ValueCodec::ListSize(in);
        // Items are gathered in a separate vector and moved into v at the end, so a bad item that
        // throws leaves v unchanged.
        std::vector<V> items;
        items.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            // Value-initialised, so a number or bool that its reader leaves alone is zero or
            // false, not garbage.
            V item{};
            DataError::AtIndex(
                i, [&] { FieldKind<V>::Read(item, ValueCodec::ListItem(in, i), context); });
            items.push_back(std::move(item));
        }
        v = std::move(items);
    }

    static void Write(const std::vector<V>& v, Json& out) {
        ValueCodec::MakeList(out);
        for (size_t i = 0; i < v.size(); ++i) {
            const V& item = v[i];  // a copy for std::vector<bool>
            FieldKind<V>::Write(item, ValueCodec::AppendListItem(out));
        }
    }

    static void Remap(std::vector<V>& v, const RefRemap& remap) {
        // The test must be made at compile time: std::vector<bool> hands out proxies that do not
        // bind to V&, so the loop must not be instantiated for it. It also spares lists without
        // references the walk.
        if constexpr (kHasRefs) {
            for (V& item : v)
                FieldKind<V>::Remap(item, remap);
        }
    }
};

template <class R>
requires ReflectedRecord<R>
struct FieldKind<R> {
    // True for every record, whether or not it has a Ref inside, so a vector of records is always
    // walked by Remap.
    static constexpr bool kHasRefs = true;
    static void Read(R& v, const Json& in, DataContext& context) {
        RecordTypeOf<R>().Read(&v, in, context);
    }
    static void Write(const R& v, Json& out) { RecordTypeOf<R>().Write(&v, out); }
    static void Remap(R& v, const RefRemap& remap) { RecordTypeOf<R>().Remap(&v, remap); }
};

}  // namespace hh
