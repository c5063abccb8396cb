#pragma once

#include "engine/content/Node.h"
#include "engine/math/Color.h"

namespace engine {

struct LetterStyle {
    /// Without a colour or a size, the label's own counts.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

struct StyledLetter {
    char32_t letter = 0;
    LetterStyle style;
};

/// Reads UTF-8 with the tags `<b>`, `<i>`, `<size=14>` and `<color=amber>`, each ended by `</...>`, in capitals or
/// not. A colour is a name from the palette, or # and 3, 4, 6 or 8 digits. Whatever is no such tag stands for itself.
std::vector<StyledLetter> ParseRichText(std::string_view text, const Node& palette);

/// Bytes that are no UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}
