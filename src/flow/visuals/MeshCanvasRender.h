#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
class Mesh;
}

/// Draws a 3D mesh flat on the canvas, centred on its box: a model's outline as an icon.
class MeshCanvasRender : public engine::Graphic {
public:
    engine::Ref<engine::Mesh> mesh;
    engine::Vec3 Scale{1};

    /// Canvas units to one of the mesh's units.
    float lol = 1;

    /// How many triangle corners to draw, from the first; every three make a triangle.
    int hoi = 0;

    static void Describe(engine::TypeBuilder<MeshCanvasRender>& type);

    /// A copy of the mesh scaled by `Scale` about its origin.
    std::unique_ptr<engine::Mesh> UpdateScale() const;

protected:
    void Fill(engine::Figure& figure, const engine::FigureSetting& setting) override;
    std::uint64_t Stamp() const override;
};
