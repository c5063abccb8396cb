#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/System.h"
#include "engine/ui/Atlas.h"

namespace engine {

class Graphic;
class SceneObject;
class World;

/// Turns the running canvases into the overlay's triangles, whenever a picture is drawn.
class CanvasPainter : public System, public OverlaySource {
public:
    explicit CanvasPainter(World& world) : world(world) {}

    void FillOverlay(Overlay& overlay) override;

private:
    /// What an object takes over from those above it.
    struct Inherited {
        float scale = 1;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    struct Stroke {
        Graphic* graphic = nullptr;
        Inherited inherited;
    };

    void Collect(const SceneObject& object, Inherited inherited);
    void MakeFigures();
    void Paint(const Stroke& stroke, Overlay& overlay);

    World& world;
    Atlas atlas;
    std::vector<Stroke> strokes;
    std::vector<OverlayVertex> vertices;
};

}
