/*
 * Gathers what the running canvases show and turns it into overlay triangles in three steps: a
 * walk down each canvas fills a flat list of strokes, each stroke's figure is made against one
 * shared atlas, and the figures are painted. The order of the list is the order of drawing. Making
 * comes before painting so that an atlas that overflows can start over before any triangle is
 * handed on.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Interface.h"

namespace engine {

namespace {

constexpr int MaxAtlasRestarts = 3;

/// Just off the half, where layouts often put an edge and rounding errors would then decide.
constexpr float RoundingPoint = 0.503f;

// True when the matrix's axes are those of the plain scale to within a thousandth of it; a turned,
// mirrored or further scaled object fails.
bool IsUpright(const Mat4& matrix, float scale) {
    return Length(Vec4(matrix[0].x - scale, matrix[0].y, matrix[1].x, matrix[1].y - scale)) < scale * 1e-3f;
}

}

void CanvasPainter::FillOverlay(Overlay& overlay) {
    strokes.clear();
    for (const Canvas* canvas : world.Get<Interface>().SortedCanvases())
        Collect(canvas->GetOwner(), {canvas->Scale()});

    // Forgetting what is no longer shown usually makes room enough.
    MakeFigures();
    // The first restart passes false and later ones true. After three, painting goes ahead with
    // whatever fits.
    for (int restart = 0; atlas.HasOverflowed() && restart < MaxAtlasRestarts; ++restart) {
        atlas.StartOver(restart > 0);
        MakeFigures();
    }
    for (const Stroke& stroke : strokes)
        Guarded(stroke.graphic, [&] { Paint(stroke, overlay); });
}

// `inherited` is a copy, so what one child changes never reaches its siblings.
void CanvasPainter::Collect(const SceneObject& object, Inherited inherited) {
    if (const Ref<Group> group = object.Find<Group>(); group && group->IsRunning())
        inherited.alpha *= Clamp01(group->Alpha);
    if (inherited.alpha <= 0)
        return;

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning() && graphic->GetColor().a > 0)
            strokes.push_back({graphic, inherited});
    }
    // Comes after the object's own graphics, so a mask clips its descendants but not itself.
    if (const Ref<Mask> mask = object.Find<Mask>(); mask && mask->IsRunning()) {
        const Rect window = Box::Around(object)->ScreenRect();
        inherited.clip = inherited.clip ? inherited.clip->Intersection(window) : window;
    }
    // A nested canvas is skipped because it is collected from the sorted list, starting with full
    // opacity and no clip.
    for (const SceneObject* child : object.Children())
        if (child->IsActive() && !child->Find<Canvas>())
            Collect(*child, inherited);
}

void CanvasPainter::MakeFigures() {
    for (const Stroke& stroke : strokes)
        Guarded(stroke.graphic, [&] { stroke.graphic->GetFigure(stroke.inherited.scale, atlas); });
}

void CanvasPainter::Paint(const Stroke& stroke, Overlay& overlay) {
    Graphic& graphic = *stroke.graphic;
    const Figure& figure = graphic.GetFigure(stroke.inherited.scale, atlas);
    if (figure.corners.empty())
        return;

    Color color = graphic.GetColor() * graphic.Tint();
    color.a *= stroke.inherited.alpha;
    const Color opacity = Colors::White.WithAlpha(color.a);
    const Mat4& matrix = graphic.GetTransform().Matrix();

    // On whole pixels, the atlas's patches are copied rather than blurred.
    const bool snaps = IsUpright(matrix, stroke.inherited.scale);
    vertices.clear();
    for (const Figure::Corner& corner : figure.corners) {
        const Vec2 position = matrix * Vec4(corner.position, 0, 1);
        // 10.499 and 10.501 both land on 11, while 10.49 goes to 10.
        vertices.push_back({snaps ? glm::floor(position + RoundingPoint) : position, corner.uv,
                            PackedColor::Of(corner.color * (corner.keepsColor ? opacity : color))});
    }
    overlay.AddTriangles({figure.texture.Get(), graphic.CurrentMaterial(), stroke.inherited.clip}, vertices);
}

}
