/*
 * Finds a key by comparing names without case or spaces: "Left Shift" becomes "leftshift", and "1"
 * matches as "digit1".
 */
#include "engine/input/Key.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"

namespace engine {

std::optional<Key> ParseKey(std::string_view name) {
    const std::string wanted = ToLower(ReplaceAll(std::string(name), " ", ""));
    for (const EnumMember& member : EnumMembers<Key>())
        if (const std::string known = ToLower(member.name); known == wanted || known == "digit" + wanted)
            return static_cast<Key>(member.value);
    return std::nullopt;
}

}
