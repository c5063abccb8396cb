#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"

#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

class Asset;
class Component;
struct Bounds;

template <class T>
const TypeInfo& TypeOf();

template <class T>
const ValueType& ValueTypeOf();

/// Collects a type's description inside its `static void Describe(TypeBuilder<T>&)`.
///
/// A field may be a bool, int, int64_t, float, double, std::string, enum class, maths type, described record, Ref,
/// WiredEvent, or a std::vector or std::optional of those. A class that adds nothing to its base needs no Describe.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Takes over the fields, methods and order of a base class. Comes first. Component itself need not be named.
    template <class BaseClass>
    TypeBuilder& Base() {
        static_assert(std::derived_from<T, BaseClass> && std::derived_from<T, Object>);
        const TypeInfo& base = TypeOf<BaseClass>();
        info.base = &base;
        info.fields = base.fields;
        info.methods = base.methods;
        info.order = base.order;
        return *this;
    }

    template <class Value, class Owner>
    TypeBuilder& Field(const char* name, Value Owner::*member) {
        info.fields.push_back({name, &ValueTypeOf<Value>(), MemberBytes::Of<Value T::*>(member), &Locate<Value>});
        return *this;
    }

    /// Offers a method to wired events, messages and delayed calls. Its result is dropped.
    template <class Result, class Owner, class... Parameters>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Parameters...)) {
        info.methods.push_back({name,
                                {&ValueTypeOf<std::remove_cvref_t<Parameters>>()...},
                                MemberBytes::Of<Result (T::*)(Parameters...)>(method),
                                &Invoke<Result, Parameters...>});
        return *this;
    }

    /// Components with a lower order wake and step first; the default is 0.
    TypeBuilder& Order(int order) {
        info.order = order;
        return *this;
    }

    /// Gives the type another name than its class's, in content and in saved records.
    TypeBuilder& Name(const char* name) {
        info.name = name;
        return *this;
    }

    /// Reads a record that content wrote as a text or a list.
    TypeBuilder& Shorthand(void (*read)(T&, const Node&, ContentReader&)) {
        info.shorthand = [read](void* self, const Node& node, ContentReader& reader) {
            read(Self(self), node, reader);
        };
        return *this;
    }

private:
    static T& Self(void* self) {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T&>(*static_cast<Object*>(self));
        else
            return *static_cast<T*>(self);
    }

    template <class Value>
    static void* Locate(void* self, const MemberBytes& member) {
        return &(Self(self).*member.As<Value T::*>());
    }

    template <class Result, class... Parameters>
    static void Invoke(Object& self, const MemberBytes& member, [[maybe_unused]] const Argument* arguments) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            (void)(static_cast<T&>(self).*member.As<Result (T::*)(Parameters...)>())(
                *static_cast<std::remove_cvref_t<Parameters>*>(arguments[Index].value)...);
        }
        (std::index_sequence_for<Parameters...>());
    }

    TypeInfo& info;
};

// The maths types cannot have a Describe of their own.
void DescribeExternal(TypeBuilder<Vec2>& type);
void DescribeExternal(TypeBuilder<Vec3>& type);
void DescribeExternal(TypeBuilder<Vec4>& type);
void DescribeExternal(TypeBuilder<Quat>& type);
void DescribeExternal(TypeBuilder<Color>& type);
void DescribeExternal(TypeBuilder<Curve>& type);
void DescribeExternal(TypeBuilder<Rect>& type);
void DescribeExternal(TypeBuilder<Bounds>& type);

namespace detail {

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;

template <template <class...> class Template, class... Args>
constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

/// The class whose Describe a type has, its own or an inherited one.
template <class T>
T* DescribedBy(void (*)(TypeBuilder<T>&));

/// Finds out which of the protected steps a component type overrides.
template <class T>
struct StepProbe : T {
    template <class Probe = StepProbe>
    static constexpr TypeInfo::Steps Overridden() {
        using Inherited = void (Component::*)();
        return {!requires(Inherited step){step = &Probe::OnFrame;
    }
    , !requires(Inherited step) { step = &Probe::OnLateFrame; }
    , !requires(Inherited step) { step = &Probe::OnPhysicsStep; }
};
}
};

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info;
    info.name = SimpleTypeName(typeid(T));
    TypeBuilder<T> builder(info);

    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
        info.construct = []() -> Object* { return new T; };
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
        builder.template Base<Component>();
        info.steps = StepProbe<T>::Overridden();
    }

    if constexpr (requires { T::Describe(builder); })
        T::Describe(builder);
    else if constexpr (requires { DescribedBy(&T::Describe); })
        builder.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    else if constexpr (!std::derived_from<T, Object>)
        DescribeExternal(builder);
    return info;
}

template <class T>
constexpr void DescribeContainer(ValueType& type) {
    using Element = typename T::value_type;
    type.element = &ValueTypeOf<Element>;
    if constexpr (IsInstanceOf<T, std::vector>) {
        static_assert(!std::same_as<Element, bool>, "std::vector<bool> has no elements to point at");
        type.kind = ValueType::Kind::List;
        type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        type.resize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); };
        type.at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    } else {
        type.kind = ValueType::Kind::Optional;
        type.size = [](const void* list) -> size_t { return static_cast<const T*>(list)->has_value(); };
        type.resize = [](void* list, size_t size) {
            T& optional = *static_cast<T*>(list);
            optional = size ? T(optional.value_or(Element())) : T();
        };
        type.at = [](void* list, size_t) -> void* { return &**static_cast<T*>(list); };
    }
}

template <class T>
constexpr void DescribeReference(ValueType& type) {
    using Target = typename T::Target;
    type.kind = ValueType::Kind::Reference;
    type.target = &typeid(Target);
    type.targetsAsset = std::derived_from<Target, Asset>;
    type.resolve = [](const void* reference) { return static_cast<const T*>(reference)->GetHandle().Resolve(); };
    type.point = [](void* reference, Object* object) {
        return static_cast<bool>(*static_cast<T*>(reference) = dynamic_cast<Target*>(object));
    };
}

template <class T>
constexpr ValueType MakeValueType() {
    using Kind = ValueType::Kind;
    ValueType type;
    type.identity = &typeid(T);
    type.create = []() -> void* { return new T(); };
    type.destroy = [](void* value) { delete static_cast<T*>(value); };
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };

    if constexpr (std::same_as<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::same_as<T, int>) {
        type.kind = Kind::Int;
    } else if constexpr (std::same_as<T, std::int64_t>) {
        type.kind = Kind::Long;
    } else if constexpr (std::same_as<T, float>) {
        type.kind = Kind::Float;
    } else if constexpr (std::same_as<T, double>) {
        type.kind = Kind::Double;
    } else if constexpr (std::same_as<T, std::string>) {
        type.kind = Kind::Text;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::same_as<std::underlying_type_t<T>, int>, "only an enum class over int can be described");
        type.kind = Kind::Enum;
        type.members = &EnumMembers<T>;
    } else if constexpr (IsInstanceOf<T, std::vector> || IsInstanceOf<T, std::optional>) {
        DescribeContainer<T>(type);
    } else if constexpr (IsInstanceOf<T, Ref>) {
        DescribeReference<T>(type);
    } else if constexpr (requires(T event) { event.GetWiring(); }) {
        type.kind = Kind::Wiring;
        type.wiring = [](void* event) -> Wiring& { return static_cast<T*>(event)->GetWiring(); };
    } else {
        static_assert(!std::derived_from<T, Object>, "a field holds an object through a Ref");
        type.kind = Kind::Record;
        type.record = &TypeOf<T>;
    }
    return type;
}
}

/// The description of a record or object type, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType type = detail::MakeValueType<T>();
    return type;
}

template <class T>
Argument ArgumentOf(T& value) {
    return {&ValueTypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
}

/// Makes an object that knows its description, as content would.
template <class T>
std::unique_ptr<T> Create() {
    return std::unique_ptr<T>(static_cast<T*>(TypeOf<T>().Create().release()));
}
}
