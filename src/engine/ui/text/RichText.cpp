/*
 * Reads UTF-8 text into letters that each carry their style, and converts between UTF-8 and code
 * points. ParseRichText keeps a stack of styles: ApplyTag pushes a changed copy of the top or pops
 * it, and each letter takes the style on top. Both readers go through TakeLetter, which needs a
 * text that is not empty and takes at least one byte, so their loops end.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Text.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr float MaxLetterSize = 500;

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, while a single one
    // marks a continuation byte that cannot come first.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t letter = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The byte that breaks a sequence is not taken, so it is read as the start of the next
        // letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        letter = letter << 6 | (text.front() & 0x3F);
    }
    return letter;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

std::optional<Color> ParseColor(std::string_view text, const Node& palette) {
    // Names are looked up in lower case, so the palette's keys have to be written that way.
    if (const Node named = palette[Lowered(text)])
        return Color::Parse(named.Text());
    if (!text.starts_with('#') || text.size() > 5)
        return Color::Parse(text);
    // Short forms double each digit: "#f80" becomes "#ff8800".
    std::string doubled = "#";
    for (const char digit : text.substr(1))
        doubled.append(2, digit);
    return Color::Parse(doubled);
}

/// False, with nothing changed, for what is no tag.
bool ApplyTag(std::string_view written, std::vector<LetterStyle>& styles, const Node& palette) {
    const std::string_view value = written.substr(written.find('=') + 1);
    const std::string name = Lowered(written.substr(0, written.find('=')));
    const std::string_view tag = name;
    if (tag == "/b" || tag == "/i" || tag == "/size" || tag == "/color") {
        // A closing tag ends the innermost style. The first style is never popped, so back() stays
        // valid, and a closing tag too many is swallowed.
        if (styles.size() > 1)
            styles.pop_back();
        return true;
    }

    LetterStyle style = styles.back();
    const bool valued = written.find('=') != std::string_view::npos;
    if (tag == "b" && !valued)
        style.bold = true;
    else if (tag == "i" && !valued)
        style.italic = true;
    else if (const auto size = valued && tag == "size" ? ParseFloat(value) : std::nullopt)
        style.size = Clamp(*size, 1, MaxLetterSize);
    else if (const auto color = valued && tag == "color" ? ParseColor(value, palette) : std::nullopt)
        style.color = color;
    else
        return false;
    styles.push_back(style);
    return true;
}

}

std::vector<StyledLetter> ParseRichText(std::string_view text, const Node& palette) {
    std::vector<StyledLetter> letters;
    std::vector<LetterStyle> styles(1);
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        // When the tag is refused only the "<" is taken as a letter, and reading goes on right
        // behind it. In "<3 <b>x" the first try, "3 <b", fails, yet "<b>" still counts.
        if (end != text.npos && ApplyTag(text.substr(1, end - 1), styles, palette))
            text.remove_prefix(end + 1);
        else if (const char32_t letter = TakeLetter(text); letter != '\r')
            letters.push_back({letter, styles.back()});
    }
    return letters;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // The shifted mask gives the lead byte's ones: U+00E9 has one following byte and becomes
        // C3 A9.
        text += static_cast<char>(following ? 0xFF80 >> following | letter >> 6 * following : letter);
        for (int left = following - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (letter >> 6 * left & 0x3F));
    }
    return text;
}

}
