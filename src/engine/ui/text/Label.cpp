/*
 * Turns the label's text into quads for its box. Letters parses the text, SetLetters breaks it
 * into a Paragraph, FittingShrink repeats that at smaller sizes until it fits, and AddCoat adds
 * one quad for each visible letter. A Paragraph points into the parsed letters, so these have to
 * outlive it. FitBox works the other way round and gives the box the size of the unshrunk text.
 */
#include "engine/ui/text/Label.h"

#include "engine/content/Library.h"
#include "engine/scene/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Box.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Paragraph.h"

namespace engine {

namespace {

constexpr std::string_view DefaultFont = "Fonts/Default";
constexpr float Unlimited = std::numeric_limits<float>::max();
constexpr float ShrinkStep = 0.05f;
constexpr float FitTolerance = 0.5f;
constexpr float ItalicSlant = 0.2f;
constexpr size_t CornersPerLetter = 6;

}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("Text", &Label::text);
    type.Field("Term", &Label::term);
    type.Field("Font", &Label::font);
    type.Field("Size", &Label::size);
    type.Field("LineSpacing", &Label::lineSpacing);
    type.Field("Align", &Label::align);
    type.Field("Wrap", &Label::wrap);
    type.Field("MinShrink", &Label::minShrink);
    type.Field("Fit", &Label::fit);
    type.Field("Outline", &Label::outline);
    type.Field("Shadow", &Label::shadow);
    type.Field("EdgeColor", &Label::edgeColor);
    type.Field("OnLocalised", &Label::OnLocalised);
    type.Method("SetText", &Label::SetText);
    type.Method("SetTerm", &Label::SetTerm);
}

void Label::SetText(std::string value) {
    // The early return makes it cheap to set the same text again and again. A label with a term
    // goes on even when the texts match, because the term has to be cleared.
    if (!term && text == value)
        return;
    term = {};
    text = std::move(value);
    Invalidate();
    FitBox();
}

void Label::SetTerm(std::string name) {
    // The translation is kept as plain text, which stays right because the language never changes
    // during a run. The event is raised even if the text was the same.
    SetText(Translate(name));
    OnLocalised.Raise();
}

std::string Label::PlainText() const {
    std::u32string shown;
    for (const StyledLetter& each : Letters())
        if (each.style.color.value_or(Colors::White).a > 0)
            shown += each.letter;
    return EncodeUtf8(shown);
}

std::optional<float> Label::FittingShrink() const {
    return FittingShrink(Letters());
}

void Label::Fill(Figure& figure, const FigureSetting& setting) {
    const std::vector<StyledLetter> letters = Letters();
    // When no size fits, the text is set at its smallest and overflows.
    const Paragraph paragraph = SetLetters(letters, setting.area.size.x, FittingShrink(letters).value_or(minShrink));
    figure.texture = setting.atlas.GetTexture();
    // Coats are added from back to front: the shadow, which is grown by the outline too, then the
    // outline, then the letters themselves.
    if (shadow != 0)
        AddCoat(figure, setting, paragraph, {edgeColor, outline, Vec2(0, -shadow)});
    if (outline > 0)
        AddCoat(figure, setting, paragraph, {edgeColor, outline});
    AddCoat(figure, setting, paragraph, {});
}

void Label::OnWake() {
    if (fit != Directions::None)
        GetBox().Resized.Add(this, &Label::FitBox);
    Graphic::OnWake();
}

void Label::OnEnabled() {
    // The box is fitted first, so that listeners of OnLocalised find it in its new size.
    FitBox();
    if (term)
        OnLocalised.Raise();
}

const Font& Label::GetFont() const {
    if (!font)
        font = GetWorld().GetLibrary().FindAsset<Font>(DefaultFont);
    return *font;
}

std::vector<StyledLetter> Label::Letters() const {
    return ParseRichText(Text(), GetWorld().GetLibrary().Document("palette.yaml"));
}

Paragraph Label::SetLetters(std::span<const StyledLetter> letters, float width, float shrink) const {
    // A box that takes its width from the text cannot also limit that width, so such a label does
    // not wrap.
    const bool wraps = wrap && !Includes(fit, 0);
    return Paragraph::Set(letters, GetFont(), {size, shrink, lineSpacing, wraps ? width + FitTolerance : Unlimited});
}

std::optional<float> Label::FittingShrink(std::span<const StyledLetter> letters) const {
    const Vec2 room = GetBox().Size() + FitTolerance;
    // With a minShrink of 0.5 the factors run 1, 0.95 and so on down to 0.5. The half step in the
    // limit keeps rounding errors from skipping the last one, and the maximum keeps the factor
    // above zero when minShrink is 0.
    for (float shrink = 1; shrink > std::max(minShrink, ShrinkStep) - ShrinkStep / 2; shrink -= ShrinkStep) {
        // SetLetters adds the tolerance itself, so it is taken off here. For a single line only
        // the font size counts: 24 units fit a box 24 high, though the line takes 30 at a line
        // height of 1.25.
        const Paragraph paragraph = SetLetters(letters, room.x - FitTolerance, shrink);
        // The air above and below a single line may hang out of the box.
        const float height = paragraph.lines.size() == 1 ? size * shrink : paragraph.size.y;
        if (paragraph.size.x <= room.x && (height <= room.y || letters.empty()) && !paragraph.cutsWord)
            return shrink;
    }
    return std::nullopt;
}

void Label::AddCoat(Figure& figure, const FigureSetting& setting, const Paragraph& paragraph, const Coat& coat) const {
    const Rect& area = setting.area;
    const Vec2 lean = align.Center();
    // A lean of 0 sets the text at the left or bottom, 1 at the right or top. Heights grow
    // upwards: in an area 100 high from 0, a paragraph of 40 at lean 0.5 has its top at 70, and
    // baselines are counted down from there.
    const float top = area.min.y + (area.size.y - paragraph.size.y) * lean.y + paragraph.size.y;
    for (const Paragraph::Line& line : paragraph.lines) {
        const Vec2 start(area.min.x + (area.size.x - line.width) * lean.x, top - line.baseline);
        for (const Paragraph::Letter& letter : line.letters) {
            const LetterStyle& style = letter.source->style;
            const Color own = style.color.value_or(Colors::White);
            if (own.a <= 0 || letter.source->letter == ' ')
                continue;

            // Sizes are rounded to half pixels, 31.2 to 31, so that nearly equal sizes ask the
            // atlas for the same picture.
            const GlyphStyle drawn{std::round(letter.size * setting.scale * 2) / 2, coat.outline * setting.scale,
                                   style.bold};
            const Atlas::Patch& glyph = setting.atlas.Glyph(GetFont(), letter.source->letter, drawn);
            const Vec2 pen = start + Vec2(letter.x, 0) + coat.shift;
            // The atlas measures in pixels, the figure in canvas units. An edge fades with its
            // letter: 0.8 over a letter of alpha 0.5 gives 0.4.
            figure.AddQuad({pen + glyph.pixels.min / setting.scale, glyph.pixels.size / setting.scale}, glyph.uv,
                           coat.color ? coat.color->WithAlpha(coat.color->a * own.a) : own, coat.color || style.color);
            // Slants the corners just added about the baseline: one 10 units above it moves 2 to
            // the right. This relies on AddQuad appending exactly CornersPerLetter corners.
            if (style.italic)
                for (Figure::Corner& corner : std::span(figure.corners).last(CornersPerLetter))
                    corner.position.x += (corner.position.y - pen.y) * ItalicSlant;
        }
    }
}

void Label::FitBox() {
    if (fit == Directions::None || !IsRunning())
        return;
    const std::vector<StyledLetter> letters = Letters();
    const Vec2 now = GetBox().Size();
    const Vec2 needed = glm::ceil(SetLetters(letters, now.x, 1).size);
    const Vec2 wanted(Includes(fit, 0) ? needed.x : now.x, Includes(fit, 1) ? needed.y : now.y);
    // Small differences are ignored, so a resize that leads back here through Resized comes to
    // rest.
    if (Distance(wanted, now) > FitTolerance)
        GetBox().SetSize(wanted);
}

}
