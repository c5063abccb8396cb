#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an enum class's members, taken from its declaration. Values must lie between -1 and 126.
namespace engine {

struct EnumMember {
    std::string name;
    int value = 0;
};

namespace detail {

constexpr int FirstEnumValue = -1;
constexpr int EnumValueCount = 128;

// The compiler spells out every value in the signature: by name if it has one, else as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(FirstEnumValue + Offsets)...>();
}

std::vector<EnumMember> ParseEnumMembers(std::string_view signature);

}

/// The members of E in the order of their values.
template <class E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members =
        detail::ParseEnumMembers(detail::SpellEnum<E>(std::make_integer_sequence<int, detail::EnumValueCount>()));
    return members;
}

/// The name of the member with this value, or the number when there is none.
std::string EnumName(const std::vector<EnumMember>& members, int value);
std::optional<int> ParseEnum(const std::vector<EnumMember>& members, std::string_view name);

template <class E>
std::string EnumName(E value) {
    return EnumName(EnumMembers<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = ParseEnum(EnumMembers<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}

}
