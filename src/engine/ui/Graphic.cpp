/*
 * Keeps a graphic's triangles and makes them again only when the area, scale, atlas generation or
 * stamp differs from last time, or after Invalidate. Colour and tint are not part of that state,
 * so changing them alone does not rebuild the figure.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Box.h"

namespace engine {

void Figure::AddQuad(const Rect& area, const Rect& uv, Color color, bool keepsColor) {
    // Positions run upwards and texture rows downwards, hence the flipped y.
    for (const Vec2& part : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
        corners.push_back(
            {area.min + area.size * part, uv.min + uv.size * Vec2(part.x, 1 - part.y), color, keepsColor});
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Order(-800);
    type.Field("Color", &Graphic::color);
    type.Field("Blocks", &Graphic::Blocks);
    type.Field("Material", &Graphic::Material);
    type.Method("SetColor", &Graphic::SetColor);
    type.Method("SetAlpha", &Graphic::SetAlpha);
}

Box& Graphic::GetBox() const {
    if (!box)
        box = GetOwner().FindOrAdd<Box>();
    return *box;
}

void Graphic::FadeTint(Color target, float seconds) {
    // Starting from the present tint keeps an interrupted fade from jumping.
    tintFrom = Tint();
    tintTo = target;
    tintStart = GetClock().UnscaledTime();
    tintSeconds = seconds;
}

Color Graphic::Tint() const {
    const auto elapsed = static_cast<float>(GetClock().UnscaledTime() - tintStart);
    // Zero seconds goes straight to the target and never divides.
    return elapsed < tintSeconds ? Lerp(tintFrom, tintTo, elapsed / tintSeconds) : tintTo;
}

const Figure& Graphic::GetFigure(float scale, Atlas& atlas) {
    const Rect area = GetBox().Area();
    const std::tuple state(area, scale, atlas.Generation(), Stamp());
    if (madeFor != state) {
        figure.corners.clear();
        figure.texture = nullptr;
        // Recorded before Fill, so one that throws is not retried until the state changes.
        madeFor = state;
        Fill(figure, {area, scale, atlas});
    }
    return figure;
}

const Material* Graphic::CurrentMaterial() {
    return Material.Get();
}

void Graphic::OnWake() {
    GetBox();
}

}
