#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/ui/Anchoring.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Terms.h"

namespace engine {

class Font;
struct Paragraph;
struct StyledLetter;

/// A graphic that shows rich text: a term in the player's language, or whatever code gives it. Text that is too large
/// for the box shrinks.
class Label : public Graphic {
public:
    /// Raised when the label has taken the text of its term, as it does each time it is enabled.
    WiredEvent<> OnLocalised;

    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return term ? term.Text() : text; }

    /// From then on the label no longer shows its term.
    void SetText(std::string value);
    void SetTerm(std::string name);

    float FontSize() const { return size; }

    /// The text without its tags and without letters that are quite transparent.
    std::string PlainText() const;

    /// The factor by which the text has to shrink for its box; nothing when even the least size overflows.
    std::optional<float> FittingShrink() const;

protected:
    void Fill(Figure& figure, const FigureSetting& setting) override;
    void OnWake() override;
    void OnEnabled() override;

private:
    /// One of the layers in which the letters are drawn.
    struct Coat {
        std::optional<Color> color;
        float outline = 0;
        Vec2 shift;
    };

    const Font& GetFont() const;
    std::vector<StyledLetter> Letters() const;
    Paragraph SetLetters(std::span<const StyledLetter> letters, float width, float shrink) const;
    std::optional<float> FittingShrink(std::span<const StyledLetter> letters) const;
    void AddCoat(Figure& figure, const FigureSetting& setting, const Paragraph& paragraph, const Coat& coat) const;
    void FitBox();

    std::string text;
    Term term;
    mutable Ref<Font> font;
    float size = 24;
    float lineSpacing = 1;
    Anchor align;
    bool wrap = false;

    /// The smallest fraction of its size to which the text shrinks.
    float minShrink = 0.5f;

    /// The directions in which the box takes the size of the text.
    Directions fit = Directions::None;

    /// The outline's width and the shadow's drop, in canvas units.
    float outline = 0;
    float shadow = 0;
    Color edgeColor{0, 0, 0, 0.8f};
};

}
