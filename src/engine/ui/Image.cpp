/*
 * Builds an image's triangles in a fixed order: a whole quad or nine slices, then the cut to the
 * fill amount, then the shades. The cut works on bare triangles, so it serves both layouts alike.
 * It does not carry colours over, which is why shading comes last. A changed picture is noticed
 * through the stamp, while a changed fill amount has to invalidate the figure itself.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Atlas.h"

namespace engine {

namespace {

using Corner = Figure::Corner;

constexpr float Third = 1.0f / 3;

// The colour is left at its default, since Fill sets it for every corner afterwards.
Corner Between(const Corner& from, const Corner& to, float factor) {
    return {Lerp(from.position, to.position, factor), Lerp(from.uv, to.uv, factor)};
}

/// The parts of the triangles that lie on the side of a line to which its normal points.
std::vector<Corner> Clipped(const std::vector<Corner>& corners, Vec2 onLine, Vec2 normal) {
    // A line leaves a triangle with at most four corners. They are joined as a fan from the first:
    // three give one triangle, four give two, and fewer give nothing.
    std::vector<Corner> result;
    for (size_t first = 0; first < corners.size(); first += 3) {
        std::array<Corner, 4> kept;
        size_t count = 0;
        for (size_t edge = 0; edge < 3; ++edge) {
            const Corner& from = corners[first + edge];
            const Corner& to = corners[first + (edge + 1) % 3];
            const float fromSide = Dot(from.position - onLine, normal);
            const float toSide = Dot(to.position - onLine, normal);
            if (fromSide > 0)
                kept[count++] = from;
            // With distances 3 and -1 the cut lies 3 / 4 of the way along the edge. The two sides
            // differ here, so the divisor is never zero.
            if ((fromSide > 0) != (toSide > 0))
                kept[count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
        for (size_t last = 2; last < count; ++last)
            result.insert(result.end(), {kept[0], kept[last - 1], kept[last]});
    }
    return result;
}

/// `side` is 1 for a clockwise turn from the top, and -1 for the other way.
std::vector<Corner> Sector(const std::vector<Corner>& corners, Vec2 center, float turns, float side) {
    // Two clips can leave at most half a turn, so a larger sector is a whole first half plus a cut
    // second one. For 0.75 clockwise, that is the right half and the lower left quarter.
    const Vec2 firstHalf(side, 0);
    const Vec2 behindHand(-side * std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi));
    std::vector<Corner> result = Clipped(corners, center, firstHalf);
    if (turns <= 0.5f)
        return Clipped(result, center, behindHand);
    std::ranges::copy(Clipped(Clipped(corners, center, -firstHalf), center, behindHand), std::back_inserter(result));
    return result;
}

Rect ScaledAboutCenter(const Rect& rect, Vec2 factor) {
    return {rect.Center() - rect.size * factor * 0.5f, rect.size * factor};
}

}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("Sprite", &Image::sprite);
    type.Field("Picture", &Image::picture);
    type.Field("Scaling", &Image::scaling);
    type.Field("Slice", &Image::slice);
    type.Field("Hollow", &Image::hollow);
    type.Field("BottomShade", &Image::bottomShade);
    type.Field("RightShade", &Image::rightShade);
    type.Field("Sweep", &Image::sweep);
    type.Field("FillAmount", &Image::fillAmount);
    type.Method("SetSprite", &Image::SetSprite);
    type.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Ref<Sprite> value) {
    sprite = value;
    // A bare picture would otherwise go on hiding the sprite.
    picture = nullptr;
}

Ref<Texture> Image::GetPicture() const {
    return picture || !sprite ? picture : sprite->Picture;
}

void Image::SetPicture(Ref<Texture> value) {
    picture = value;
    // Without this, setting a null picture would bring the sprite back instead of the plain
    // colour.
    sprite = nullptr;
}

void Image::SetFillAmount(float value) {
    // Compares clamped values, so setting 1.2 on a full image changes nothing and keeps the
    // figure.
    if (std::exchange(fillAmount, Clamp01(value)) != Clamp01(value))
        Invalidate();
}

void Image::Fill(Figure& figure, const FigureSetting& setting) {
    const Rect& area = setting.area;
    // Also keeps the shading below from dividing by an empty area.
    if (area.size.x <= 0 || area.size.y <= 0 || fillAmount <= 0)
        return;
    if (slice > 0 && GetPicture())
        AddSliced(figure, setting);
    else
        AddWhole(figure, setting);
    if (fillAmount < 1)
        CutToFillAmount(figure, area);

    for (Corner& corner : figure.corners) {
        // `part` runs from (0, 0) at the bottom left to (1, 1) at the top right, so the bottom
        // right corner takes both shades multiplied.
        const Vec2 part = (corner.position - area.min) / area.size;
        corner.color = Lerp(bottomShade, Colors::White, part.y) * Lerp(Colors::White, rightShade, part.x);
    }
}

std::uint64_t Image::Stamp() const {
    const Ref<Texture> shown = GetPicture();
    const std::uint64_t state = shown ? shown.GetHandle().Id() ^ (std::uint64_t{shown->Version()} << 48) : 0;
    // The lowest bit tells whether there is a material, because that decides between the atlas and
    // the picture's own texture. Swapping one material for another needs no new figure, as the
    // material is asked for at each drawing.
    return state * 2 + static_cast<bool>(Material);
}

Rect Image::ChooseTexture(Figure& figure, Vec2 pixels, Atlas& atlas) const {
    const Ref<Texture> shown = GetPicture();
    // A picture enlarged on screen is counted at its own size, not at the drawn one.
    const Vec2 stored = shown ? glm::min(pixels, shown->Size()) : pixels;
    // A material's shader expects coordinates that span the image.
    if (Material || stored.x * stored.y > Atlas::MaxPicturePixels) {
        figure.texture = shown;
        return {Vec2(0), Vec2(1)};
    }
    figure.texture = atlas.GetTexture();
    return shown ? atlas.Picture(*shown, glm::round(pixels)).uv : atlas.White().uv;
}

void Image::AddWhole(Figure& figure, const FigureSetting& setting) const {
    // For a 100 x 100 picture in a 200 x 100 box, Contain draws 100 x 100 in the middle. Cover
    // scales it to 200 x 200 and shows the middle half of its height.
    Vec2 drawn = setting.area.size;
    if (const Ref<Texture> shown = GetPicture(); shown && scaling != Scaling::Stretch) {
        const Vec2 room = setting.area.size / shown->Size();
        drawn = shown->Size() * (scaling == Scaling::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y));
    }
    const Vec2 visible = glm::min(drawn, setting.area.size);
    // Asks for the size of the whole picture, including what is cropped, since the crop is made in
    // the texture coordinates.
    const Rect uv = ChooseTexture(figure, drawn * setting.scale, setting.atlas);
    figure.AddQuad(ScaledAboutCenter(setting.area, visible / setting.area.size),
                   ScaledAboutCenter(uv, visible / drawn));
}

void Image::AddSliced(Figure& figure, const FigureSetting& setting) const {
    const Rect& area = setting.area;
    // Corners are a whole number of pixels and at least one. A slice of 8.5 at scale 1.5 gives 13,
    // so the picture is requested at 39 x 39, a third for each corner.
    const float cornerPixels = std::max(std::round(slice * setting.scale), 1.0f);
    const Rect uv = ChooseTexture(figure, Vec2(cornerPixels * 3), setting.atlas);
    // In a small box, opposite corners meet in the middle instead of overlapping.
    const Vec2 corner = glm::min(Vec2(cornerPixels / setting.scale), area.size * 0.5f);

    // The stretched parts show only the picture's very middle, which cannot bleed into the corners.
    const std::array<Vec2, 4> edges{area.min, area.min + corner, area.Max() - corner, area.Max()};
    const std::array<float, 3> uvStarts{0, 0.5f, 2 * Third};
    const std::array<float, 3> uvSpans{Third, 0, Third};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1)
                continue;
            // Rows count from the bottom but the texture from the top, so row 0 takes the last
            // third.
            figure.AddQuad(Rect::FromCorners({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}),
                           {uv.min + uv.size * Vec2(uvStarts[column], uvStarts[2 - row]),
                            uv.size * Vec2(uvSpans[column], uvSpans[row])});
        }
    }
}

void Image::CutToFillAmount(Figure& figure, const Rect& area) const {
    if (sweep == Sweep::Clockwise || sweep == Sweep::Anticlockwise) {
        figure.corners = Sector(figure.corners, area.Center(), fillAmount, sweep == Sweep::Clockwise ? 1 : -1);
        return;
    }
    // Must keep the order of the first four values of Sweep, which index it.
    const std::array directions{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
    const Vec2 direction = directions.at(static_cast<size_t>(sweep));
    // For Right at 0.25, the line lies a quarter of the width from the left edge, and what is left
    // of it stays.
    figure.corners = Clipped(figure.corners, area.Center() + direction * area.size * (fillAmount - 0.5f), -direction);
}

}
