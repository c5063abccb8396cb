#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <unordered_map>

namespace engine {

struct GlyphStyle {
    float pixelSize = 0;

    /// How many pixels the letter is grown on all sides, to lie under the plain one as its outline.
    float outline = 0;
    bool bold = false;
};

/// The opacity of a letter's pixels, in rows from the top.
struct GlyphPicture {
    glm::ivec2 size;

    /// The bottom left corner, seen from the pen.
    glm::ivec2 corner;
    std::vector<std::uint8_t> coverage;
};

/// A typeface from a font file. Lengths are fractions of the font size, and the same at every size.
class Font : public Asset {
public:
    /// A file of the content, or an absolute path.
    std::string File;

    /// Supplies the letters that the file lacks.
    Ref<Font> Fallback;

    /// Draws the letters larger or smaller, and heavier, to match another font.
    float Scale = 1;
    float Weight = 0;

    /// Lifts the letters off the baseline.
    float Raise = 0;

    /// Room added after each letter, and the distance from one line to the next.
    float Tracking = 0;
    float LineHeight = 1.25f;

    Font();
    ~Font() override;

    static void Describe(TypeBuilder<Font>& type);

    float CapitalHeight() const;
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphPicture Draw(char32_t letter, const GlyphStyle& style) const;

    void OnLoaded() override;

private:
    struct Face;

    /// This font, or the first of its fallbacks that has the letter.
    const Font& Supplier(char32_t letter) const;
    const Face& GetFace() const;

    std::unique_ptr<Face> face;
    mutable std::unordered_map<char32_t, float> advances;
};

}
