#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Atlas;
class Box;
class Material;
class Texture;

/// The triangles of a graphic, in its object's own space.
struct Figure {
    struct Corner {
        Vec2 position;

        /// (0, 0) is the texture's top left corner.
        Vec2 uv;
        Color color;

        /// Takes only the opacity of the graphic's colour, as an outline does.
        bool keepsColor = false;
    };

    /// Three to a triangle.
    std::vector<Corner> corners;

    /// Plain white without one.
    Ref<Texture> texture;

    /// `uv.min` goes to the area's top left corner.
    void AddQuad(const Rect& area, const Rect& uv, Color color = {}, bool keepsColor = false);
};

/// What a graphic has to go by when it makes its figure.
struct FigureSetting {
    Rect area;

    /// Pixels to a canvas unit.
    float scale = 1;
    Atlas& atlas;
};

/// Something that a canvas draws in its object's box, which it adds when there is none. A parent is drawn before its
/// children. The figure is made only when a picture is drawn, and kept until something changes.
class Graphic : public Component {
public:
    /// Stops fingers from reaching what lies behind.
    bool Blocks = false;
    Ref<engine::Material> Material;

    static void Describe(TypeBuilder<Graphic>& type);

    Box& GetBox() const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float value) { color.a = value; }

    /// Eases, on real time, a second colour by which the first is multiplied. Controls show their state with it.
    void FadeTint(Color target, float seconds);
    Color Tint() const;

    const Figure& GetFigure(float scale, Atlas& atlas);

    /// The material to draw with, asked for at each drawing; null for none.
    virtual const engine::Material* CurrentMaterial();

protected:
    virtual void Fill(Figure& figure, const FigureSetting& setting) = 0;

    /// Has the figure made anew before it is next drawn.
    void Invalidate() { madeFor.reset(); }

    /// A number that changes with whatever else the figure shows, where no setter can call Invalidate.
    virtual std::uint64_t Stamp() const { return 0; }

    void OnWake() override;

private:
    Color color;
    Color tintFrom;
    Color tintTo;
    double tintStart = 0;
    float tintSeconds = 0;

    mutable Ref<Box> box;
    Figure figure;
    std::optional<std::tuple<Rect, float, int, std::uint64_t>> madeFor;
};

}
