/*
 * Parses hexadecimal colour text, two digits to a part.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    // Starts at 1, so "#rrggbb", with 7 / 2 = 3 parts, stays opaque.
    Vec4 parts(1);
    for (size_t part = 0; part < text.size() / 2; ++part) {
        const char* digits = text.data() + 1 + 2 * part;
        unsigned byte = 0;
        // Checking the end also rejects a pair such as "1g", where only one digit is read.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        parts[static_cast<int>(part)] = static_cast<float>(byte) / 255;
    }
    return FromVector(parts);
}

}
