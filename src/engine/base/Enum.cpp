/*
 * Turns the compiler's spelling of a list of enum values into pairs of name and number, and
 * searches such a list in either direction.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

namespace engine {

std::vector<EnumMember> detail::ParseEnumMembers(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 3);
    signature = signature.substr(0, signature.find_last_of("}>"));

    std::vector<EnumMember> members;
    int value = FirstEnumValue;
    // Position alone gives the number, so unnamed pieces count too: the first is -1, the second 0.
    // A cast such as (Color)5 holds a closing bracket and is left out.
    for (const std::string& spelling : Split(signature, ',')) {
        const std::string name = spelling.substr(spelling.rfind(':') + 1);
        if (name.find(')') == name.npos)
            members.push_back({std::string(Trim(name)), value});
        ++value;
    }
    return members;
}

std::string EnumName(const std::vector<EnumMember>& members, int value) {
    for (const EnumMember& member : members)
        if (member.value == value)
            return member.name;
    return std::to_string(value);
}

std::optional<int> ParseEnum(const std::vector<EnumMember>& members, std::string_view name) {
    for (const EnumMember& member : members)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

}
