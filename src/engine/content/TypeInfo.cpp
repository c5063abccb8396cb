/*
 * Works on values and objects through untyped pointers, guided by descriptions of their types.
 * ValueType switches on its kind to name a type or to turn a scalar into text and back, while
 * TypeInfo finds fields and methods by name and creates objects. Parameter types are compared by
 * the address of their description, so a type must have one shared ValueType for calls to match.
 */
#include "engine/content/TypeInfo.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Copies the bytes out, so the pointer needs no particular alignment, and an enum can be read as
// the int it is stored as.
template <class T>
T Get(const void* value) {
    T result;
    std::memcpy(&result, value, sizeof(T));
    return result;
}

// Writes only when parsing succeeded, which is how a failed Parse leaves the old value in place.
template <class T>
bool Store(void* value, std::optional<T> parsed) {
    if (parsed)
        std::memcpy(value, &*parsed, sizeof(T));
    return parsed.has_value();
}

}

std::string ValueType::Name() const {
    switch (kind) {
    case Kind::Bool: return "boolean";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::Text: return "string";
    case Kind::Record: return record().name;
    // An optional goes by its element's name, so an optional int is also "int".
    case Kind::Optional: return element().Name();
    case Kind::Reference: return SimpleTypeName(*target);
    case Kind::List: {
        const std::string item = element().Name();
        // Only the first letter is raised: "int" gives "ArrayOfInt", and a list of those gives
        // "ArrayOfArrayOfInt".
        return "ArrayOf" + ToUpper(item.substr(0, 1)) + item.substr(1);
    }
    default: return SimpleTypeName(*identity);
    }
}

std::string ValueType::Format(const void* value) const {
    switch (kind) {
    case Kind::Bool: return Get<bool>(value) ? "true" : "false";
    case Kind::Int: return std::to_string(Get<int>(value));
    case Kind::Long: return std::to_string(Get<std::int64_t>(value));
    case Kind::Float: return FormatFloat(Get<float>(value));
    case Kind::Double: return fmt::format("{}", Get<double>(value));
    case Kind::Text: return *static_cast<const std::string*>(value);
    case Kind::Enum: return EnumName(members(), Get<int>(value));
    default: throw std::logic_error(Name() + " has no text form");
    }
}

bool ValueType::Parse(void* value, std::string_view text) const {
    switch (kind) {
    case Kind::Bool: return Store(value, ParseBool(text));
    case Kind::Int: return Store(value, ParseInt(text));
    case Kind::Long: return Store(value, ParseLong(text));
    case Kind::Float: return Store(value, ParseFloat(text));
    case Kind::Double: return Store(value, ParseDouble(text));
    case Kind::Text: *static_cast<std::string*>(value) = text; return true;
    case Kind::Enum: return Store(value, ParseEnum(members(), Trim(text)));
    default: return false;
    }
}

bool MethodInfo::Accepts(std::span<const Argument> arguments) const {
    // The size is checked first because std::equal reads one argument for each parameter.
    return arguments.size() >= parameters.size() &&
           std::equal(parameters.begin(), parameters.end(), arguments.begin(),
                      [](const ValueType* parameter, const Argument& given) { return parameter == given.type; });
}

void MethodInfo::Call(Object& self, std::span<const Argument> arguments) const {
    if (!Accepts(arguments))
        throw std::invalid_argument(name + " was called with the wrong arguments");
    // The invoker gets a bare pointer without a count, so it relies on the check above.
    invoke(self, member, arguments.data());
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct)
        throw std::logic_error(name + " cannot be created by itself");
    std::unique_ptr<Object> object(construct());
    // Set after construction, so the object's constructor cannot rely on it.
    object->typeInfo = this;
    return object;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Searches from the back, so that of two fields with one name the later entry wins.
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), fieldName, &FieldInfo::name);
    return found != fields.rend() ? &*found : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &MethodInfo::name);
    return found != methods.rend() ? &*found : nullptr;
}

bool TypeInfo::IsNamed(std::string_view typeName) const {
    return name == typeName || (base && base->IsNamed(typeName));
}

}
