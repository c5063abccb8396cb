#pragma once

#include "engine/ui/text/RichText.h"

#include <span>

namespace engine {

class Font;

/// Letters set in lines. Lines break at spaces and between Chinese characters, but never so that one starts with
/// closing punctuation; a word wider than a line is cut.
struct Paragraph {
    struct Letter {
        const StyledLetter* source = nullptr;
        float size = 0;

        /// From the start of its line.
        float x = 0;
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;

        /// Down from the paragraph's top. Capitals stand in the middle of a line's height.
        float baseline = 0;
    };

    struct Style {
        float size = 0;

        /// Multiplies every size, those of tags too.
        float shrink = 1;
        float lineSpacing = 1;
        float wrapWidth = 0;
    };

    std::vector<Line> lines;
    Vec2 size;
    bool cutsWord = false;

    /// The paragraph points into the letters.
    static Paragraph Set(std::span<const StyledLetter> letters, const Font& font, const Style& style);
};

}
