#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the engine knows about types at run time. TypeBuilder.h makes these descriptions; loading, copying, saved
// records, wired events and messages only read them.
namespace engine {

class ContentReader;
class Node;
struct TypeInfo;

/// The type of a field or of a method's parameter. Only the members for its kind are set.
struct ValueType {
    enum class Kind { Bool, Int, Long, Float, Double, Text, Enum, Record, List, Optional, Reference, Wiring };

    Kind kind = Kind::Int;
    const std::type_info* identity = nullptr;

    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    /// Enum: its members. The value is stored as an int.
    const std::vector<EnumMember>& (*members)() = nullptr;

    /// Record: its fields.
    const TypeInfo& (*record)() = nullptr;

    /// List, and Optional as a list of at most one.
    const ValueType& (*element)() = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    /// Reference: `point` makes it absent and gives false when the object is of another type.
    const std::type_info* target = nullptr;
    bool targetsAsset = false;
    Object* (*resolve)(const void* reference) = nullptr;
    bool (*point)(void* reference, Object* object) = nullptr;

    /// Wiring: the calls that content attached to a wired event.
    class Wiring& (*wiring)(void* event) = nullptr;

    /// True for the kinds that are written as one text.
    bool IsScalar() const { return kind <= Kind::Enum; }

    /// The name in saved records and messages: "int", "string", an enum's or record's name, "ArrayOfInt".
    std::string Name() const;

    /// Scalars to and from text. `Parse` leaves the value alone and gives false for a text that does not fit.
    std::string Format(const void* value) const;
    bool Parse(void* value, std::string_view text) const;
};

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    MemberBytes member;
    void* (*locate)(void* self, const MemberBytes& member) = nullptr;

    /// The field inside `self`, which points at the record, or at the Object base of an object.
    void* In(void* self) const { return locate(self, member); }
    const void* In(const void* self) const { return locate(const_cast<void*>(self), member); }
};

/// One argument of a call by name. It points at a value that the caller keeps.
struct Argument {
    const ValueType* type = nullptr;
    void* value = nullptr;
};

struct MethodInfo {
    std::string name;
    std::vector<const ValueType*> parameters;
    MemberBytes member;
    void (*invoke)(Object& self, const MemberBytes& member, const Argument* arguments) = nullptr;

    /// True when the parameters are the first of these arguments' types; spare arguments are ignored.
    bool Accepts(std::span<const Argument> arguments) const;
    void Call(Object& self, std::span<const Argument> arguments = {}) const;
};

/// A record or an object type: its fields and by-name methods, those of its bases included.
struct TypeInfo {
    /// The steps that a component type overrides; it is not called for the others.
    struct Steps {
        bool frame = false;
        bool lateFrame = false;
        bool physics = false;
    };

    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// Components with a lower order wake and step first.
    int order = 0;
    Steps steps;

    Object* (*construct)() = nullptr;

    /// Reads a record that content wrote as a text or a list, in place of the default of fields in their order.
    std::function<void(void* self, const Node& node, ContentReader& reader)> shorthand;

    /// Throws for an abstract type or a record.
    std::unique_ptr<Object> Create() const;

    const FieldInfo* FindField(std::string_view fieldName) const;

    /// The method of the most derived type wins.
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// True when this type or one of its described bases has the name.
    bool IsNamed(std::string_view typeName) const;
};

}
