#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// A graphic that shows a sprite, a bare picture or, with neither, its plain colour.
class Image : public Graphic {
public:
    /// The way in which the image is uncovered as its fill amount grows. Turns begin at the top.
    enum class Sweep { Right, Left, Up, Down, Clockwise, Anticlockwise };

    /// How a picture meets a box of another shape: `Contain` shows all of it, `Cover` crops it.
    enum class Scaling { Stretch, Contain, Cover };

    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);

    /// The picture shown, which is the sprite's unless a bare one was set after it.
    Ref<Texture> GetPicture() const;
    void SetPicture(Ref<Texture> value);

    /// In 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void SetSweep(Sweep value) { sweep = value; }

protected:
    void Fill(Figure& figure, const FigureSetting& setting) override;
    std::uint64_t Stamp() const override;

private:
    /// Gives the figure its texture, for a picture that is drawn at this size in pixels, and tells where it lies there.
    Rect ChooseTexture(Figure& figure, Vec2 pixels, Atlas& atlas) const;
    void AddWhole(Figure& figure, const FigureSetting& setting) const;
    void AddSliced(Figure& figure, const FigureSetting& setting) const;
    void CutToFillAmount(Figure& figure, const Rect& area) const;

    Ref<Sprite> sprite;
    Ref<Texture> picture;
    Scaling scaling = Scaling::Stretch;

    /// Above zero, the outer thirds of the picture are drawn this wide, and only its middle is stretched.
    float slice = 0;

    /// Leaves out the middle of a sliced picture, where a frame has nothing to draw.
    bool hollow = false;

    /// Colours by which the bottom edge and the right edge are multiplied, fading towards the other side.
    Color bottomShade;
    Color rightShade;

    Sweep sweep = Sweep::Right;
    float fillAmount = 1;
};

}
