#pragma once
// Reflector<T>: what a type's static Reflect function uses to declare its scene fields and
// callable methods, by the names scene files and bindings use:
//
//   static void Reflect(hh::Reflector<Door>& r) {
//       r.Base<ResumeObject>();                          // the base's fields and methods
//       r.Field("m_OpenAngle", &Door::m_OpenAngle);      // a member (private is fine)
//       r.Property("IsOpen", &Door::IsOpen, &Door::SetOpen);  // const getter and setter
//       r.Method("Open", &Door::Open);                    // void() or void(int)
//   }
//
// Reflect runs once per type, at registration; fields are then set in declaration order.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/data/FieldKind.h"
#include "platform/data/RecordType.h"

namespace hh {

template <class T>
class Reflector {
public:
    explicit Reflector(RecordType& type) : type_(type) {}

    // A data member of T or of one of its bases.
    template <class V, class C>
    Reflector& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        static_assert(!std::is_function_v<V>, "use Method for member functions");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* o, const Json& in, DataContext& context) {
            FieldKind<V>::Read(Self(o).*member, in, context);
        };
        f.write = [member](const void* o, Json& out) { FieldKind<V>::Write(Self(o).*member, out); };
        f.copy = [member](void* dst, const void* src, const RefRemap& remap) {
            V& d = Self(dst).*member;
            if (dst != src)
                d = Self(src).*member;
            FieldKind<V>::Remap(d, remap);
        };
        type_.AddField(std::move(f));
        return *this;
    }

    // A value reached through a getter (callable on const T&) and a setter taking it.
    template <class G, class S>
    Reflector& Property(std::string name, G getter, S setter) {
        static_assert(std::is_invocable_v<G, const T&>, "the getter must be callable on a const T");
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(std::is_invocable_v<S, T&, V>, "the setter must take the getter's type");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [getter, setter](void* o, const Json& in, DataContext& context) {
            V v = std::invoke(getter, std::as_const(Self(o)));
            FieldKind<V>::Read(v, in, context);
            std::invoke(setter, Self(o), std::move(v));
        };
        f.write = [getter](const void* o, Json& out) {
            FieldKind<V>::Write(std::invoke(getter, Self(o)), out);
        };
        f.copy = [getter, setter](void* dst, const void* src, const RefRemap& remap) {
            V v = std::invoke(getter, Self(src));
            FieldKind<V>::Remap(v, remap);
            std::invoke(setter, Self(dst), std::move(v));
        };
        type_.AddField(std::move(f));
        return *this;
    }

    // A method that button bindings and animation events call by name: void() or void(int).
    template <class M>
    Reflector& Method(std::string name, M method) {
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (std::is_invocable_v<M, T&>) {
            m.call = [method](void* o, std::optional<int>) { std::invoke(method, Self(o)); };
        } else if constexpr (std::is_invocable_v<M, T&, int>) {
            m.takesInt = true;
            m.call = [method](void* o, std::optional<int> arg) {
                std::invoke(method, Self(o), arg.value_or(0));
            };
        } else {
            static_assert(sizeof(M) == 0, "a callable method takes no parameter or one int");
        }
        type_.AddMethod(std::move(m));
        return *this;
    }

    // Adds the fields and methods that base class B declares in its own Reflect.
    template <class B>
    Reflector& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        const RecordType& base = RecordTypeOf<B>();
        for (const FieldInfo& bf : base.fields())
            type_.AddField(AdaptField<B>(bf));
        for (const MethodInfo& bm : base.methods())
            type_.AddMethod(AdaptMethod<B>(bm));
        return *this;
    }

private:
    static T& Self(void* o) { return *static_cast<T*>(o); }
    static const T& Self(const void* o) { return *static_cast<const T*>(o); }
    template <class B>
    static B* AsBase(void* o) {
        return static_cast<B*>(static_cast<T*>(o));
    }
    template <class B>
    static const B* AsBase(const void* o) {
        return static_cast<const B*>(static_cast<const T*>(o));
    }

    template <class B>
    static FieldInfo AdaptField(const FieldInfo& bf) {
        FieldInfo f;
        f.name = bf.name;
        f.read = [r = bf.read](void* o, const Json& in, DataContext& c) { r(AsBase<B>(o), in, c); };
        f.write = [w = bf.write](const void* o, Json& out) { w(AsBase<B>(o), out); };
        f.copy = [cp = bf.copy](void* dst, const void* src, const RefRemap& remap) {
            cp(AsBase<B>(dst), AsBase<B>(src), remap);
        };
        return f;
    }

    template <class B>
    static MethodInfo AdaptMethod(const MethodInfo& bm) {
        MethodInfo m;
        m.name = bm.name;
        m.takesInt = bm.takesInt;
        m.call = [c = bm.call](void* o, std::optional<int> arg) { c(AsBase<B>(o), arg); };
        return m;
    }

    RecordType& type_;
};

template <class T>
concept HasReflect = requires(Reflector<T>& r) {
    T::Reflect(r);
};

template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType type = [] {
        RecordType t(TypeName<T>());
        if constexpr (HasReflect<T>) {
            Reflector<T> r(t);
            T::Reflect(r);
        }
        return t;
    }();
    return type;
}

}  // namespace hh
