/*
 * Measures and draws the letters of a typeface through FreeType. OnLoaded has to succeed first,
 * since GetFace, which the measures and Draw go through, throws without a face. Advance and Draw
 * ask Supplier for the font that has the letter and use that font's own adjustments, while Kerning
 * and CapitalHeight stay with this font. Measures are read in unscaled font units and turned into
 * fractions of the font size; only Draw works in pixels.
 */
#include "engine/ui/text/Font.h"

#include "engine/content/Library.h"
#include "engine/scene/World.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace engine {

namespace {

constexpr float BoldWeight = 0.035f;
constexpr int MaxFallbacks = 4;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker))
        return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border replaces the glyph, and the old one is freed. If no stroker can be made,
    // the glyph stays as it was and is drawn without growth.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// With a clear rim, so that a turned or scaled letter keeps its soft edge.
GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 inner(glyph.bitmap.width, glyph.bitmap.rows);
    if (inner.x == 0 || inner.y == 0)
        return {};
    // One clear pixel on each side: a bitmap of 10 by 12 with left 1 and top 12 gives a size of 12
    // by 14 and the corner (0, -1). Rows are copied one at a time because FreeType's pitch may
    // differ from the width.
    GlyphPicture picture{inner + 2, glm::ivec2(glyph.left, glyph.top - inner.y) - 1};
    picture.coverage.resize(static_cast<size_t>(picture.size.x * picture.size.y));
    for (int row = 0; row < inner.y; ++row)
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, inner.x,
                    picture.coverage.begin() + (row + 1) * picture.size.x + 1);
    return picture;
}

}

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float capitalHeight = 0;

    // Closing the library also frees the faces opened from it, so the handle needs no release of
    // its own.
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt IndexOf(char32_t letter) const { return FT_Get_Char_Index(handle, letter); }
    float InEms(FT_Pos units) const { return Ratio(static_cast<float>(units), handle->units_per_EM); }
};

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(TypeBuilder<Font>& type) {
    type.Field("File", &Font::File);
    type.Field("Fallback", &Font::Fallback);
    type.Field("Scale", &Font::Scale);
    type.Field("Weight", &Font::Weight);
    type.Field("Raise", &Font::Raise);
    type.Field("Tracking", &Font::Tracking);
    type.Field("LineHeight", &Font::LineHeight);
}

float Font::CapitalHeight() const {
    return GetFace().capitalHeight * Scale;
}

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        const Font& supplier = Supplier(letter);
        const Face& source = supplier.GetFace();
        FT_Fixed units = 0;
        FT_Get_Advance(source.handle, source.IndexOf(letter), FT_LOAD_NO_SCALE, &units);
        // Weight widens the letter, so it counts towards the advance: 0.5 em at scale 1.1 with
        // weight 0.02 and tracking 0.01 gives 0.58. The bold style adds nothing here, so bold text
        // is set as wide as plain text.
        entry->second = source.InEms(units) * supplier.Scale + supplier.Weight + supplier.Tracking;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const Face& own = GetFace();
    FT_Vector units{};
    if (FT_HAS_KERNING(own.handle))
        FT_Get_Kerning(own.handle, own.IndexOf(left), own.IndexOf(right), FT_KERNING_UNSCALED, &units);
    return own.InEms(units.x) * Scale;
}

GlyphPicture Font::Draw(char32_t letter, const GlyphStyle& style) const {
    const Font& supplier = Supplier(letter);
    const Face& source = supplier.GetFace();
    // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel. Embedded bitmaps
    // are refused because emboldening and stroking need an outline.
    if (FT_Set_Char_Size(source.handle, 0, Fixed(style.pixelSize * supplier.Scale), 0, 0) ||
        FT_Load_Char(source.handle, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    if (const float weight = supplier.Weight + (style.bold ? BoldWeight : 0); weight > 0)
        FT_Outline_Embolden(&source.handle->glyph->outline, Fixed(weight * style.pixelSize));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(source.handle->glyph, &glyph))
        return {};
    if (style.outline > 0)
        Grow(source.library, glyph, style.outline);
    GlyphPicture picture;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        picture = PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // Each successful conversion above has already freed the glyph it replaced, so this frees
    // whichever one is left, also when rendering failed.
    FT_Done_Glyph(glyph);
    picture.corner.y += RoundToInt(supplier.Raise * style.pixelSize);
    return picture;
}

void Font::OnLoaded() {
    const std::filesystem::path path = World::Current().GetLibrary().FindFile(File).value_or(File);
    auto opened = std::make_unique<Face>();
    if (FT_Init_FreeType(&opened->library) || FT_New_Face(opened->library, path.c_str(), 0, &opened->handle) ||
        FT_Load_Char(opened->handle, 'H', FT_LOAD_NO_SCALE))
        throw std::runtime_error(fmt::format("the font file '{}' cannot be read", File));
    // The top of the H above the baseline serves as the height of capitals. The face is stored
    // only after every step has succeeded.
    opened->capitalHeight = opened->InEms(opened->handle->glyph->metrics.horiBearingY);
    face = std::move(opened);
}

const Font& Font::Supplier(char32_t letter) const {
    const Font* font = this;
    // Tries this font and up to four fallbacks, so a ring of fallbacks ends too. If none has the
    // letter, this font draws its sign for a missing glyph.
    for (int tried = 0; font && tried <= MaxFallbacks; ++tried, font = font->Fallback.Get())
        if (font->GetFace().IndexOf(letter))
            return *font;
    return *this;
}

const Font::Face& Font::GetFace() const {
    if (!face)
        throw std::runtime_error(fmt::format("the font '{}' has no usable file", Path()));
    return *face;
}

}
