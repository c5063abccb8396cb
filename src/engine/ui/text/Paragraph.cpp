/*
 * Breaks styled letters into lines and measures them. Set calls AddLine until no letters are left,
 * then gives each line its width, height and baseline. Since AddLine takes at least one letter
 * from a span that is not empty, the loop ends however narrow the wrap width is.
 */
#include "engine/ui/text/Paragraph.h"

#include "engine/ui/text/Font.h"

namespace engine {

namespace {

bool IsChinese(char32_t letter) {
    // The ranges also hold kana and full-width punctuation.
    return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xFF00 && letter <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U" ，。、！？：；）》」』】”’…%,.!?:;)";
    constexpr std::u32string_view NeverLast = U"（《「『【“‘(";
    // A space may not start a line, so a run of spaces stays at the end of the line before.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    return before == ' ' || before == '-' || IsChinese(before) || IsChinese(after);
}

/// Sets as many letters as fit into a new line, and gives their number with any line break after them.
size_t AddLine(Paragraph& paragraph, std::span<const StyledLetter> letters, const Font& font,
               const Paragraph::Style& style) {
    Paragraph::Line& line = paragraph.lines.emplace_back();
    float pen = 0;
    size_t lastBreak = 0;
    for (size_t index = 0; index < letters.size(); ++index) {
        const char32_t letter = letters[index].letter;
        const char32_t before = index > 0 ? letters[index - 1].letter : 0;
        if (letter == '\n')
            return index + 1;
        if (MayBreakBetween(before, letter))
            lastBreak = index;

        const float size = letters[index].style.size.value_or(style.size) * style.shrink;
        pen += font.Kerning(before, letter) * size;
        const float end = pen + font.Advance(letter) * size;
        // If the "w" of "one two" overflows, lastBreak is 4: the line keeps "one " and the next
        // starts with "two". Spaces may hang over the edge, and the first letter is taken whatever
        // its width.
        if (end > style.wrapWidth && letter != ' ' && index > 0) {
            paragraph.cutsWord |= lastBreak == 0;
            line.letters.resize(lastBreak > 0 ? lastBreak : index);
            break;
        }
        line.letters.push_back({&letters[index], size, std::exchange(pen, end)});
    }
    return line.letters.size();
}

}

Paragraph Paragraph::Set(std::span<const StyledLetter> letters, const Font& font, const Style& style) {
    Paragraph paragraph;
    while (!letters.empty()) {
        letters = letters.subspan(AddLine(paragraph, letters, font, style));
        Line& line = paragraph.lines.back();

        // An empty line has no letters to measure and takes the base size.
        float largest = line.letters.empty() ? style.size * style.shrink : 0;
        for (const Letter& letter : line.letters) {
            largest = std::max(largest, letter.size);
            if (letter.source->letter != ' ')
                line.width = letter.x + font.Advance(letter.source->letter) * letter.size;
        }
        const float height = largest * font.LineHeight * style.lineSpacing;
        // With a height of 30 and capitals of 16.8 the baseline lies 23.4 down, which leaves 6.6
        // above and below the capitals.
        line.baseline = paragraph.size.y + (height + font.CapitalHeight() * largest) / 2;
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + height};
    }
    return paragraph;
}

}
