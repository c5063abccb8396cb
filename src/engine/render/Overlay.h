#pragma once

#include "engine/math/Rect.h"
#include "engine/render/PackedColor.h"

#include <span>
#include <vector>

namespace engine {

class Material;
class Texture;

struct OverlayVertex {
    /// In pixels from the screen's bottom left corner.
    Vec2 position;
    /// (0, 0) is the picture's top left corner.
    Vec2 uv;
    PackedColor color;
};

/// How triangles are drawn. The pointers need only last until the picture is finished.
struct OverlayStyle {
    /// Plain white without one.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// In screen pixels.
    std::optional<Rect> clip;

    bool operator==(const OverlayStyle&) const = default;
};

/// Flat triangles that are drawn over the cameras' picture in the order they were added. Neighbours of the same
/// style share a draw call.
class Overlay {
public:
    struct Batch {
        OverlayStyle style;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    /// Three corners to a triangle, in either winding.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners);

    /// The corners in their order round the edge.
    void AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners);

    void Clear();

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

/// Whatever has something to show over the cameras' picture; see Stage::AddOverlaySource.
class OverlaySource {
public:
    /// Called only when a picture is drawn, so it must change nothing that the game can see.
    virtual void FillOverlay(Overlay& overlay) = 0;

protected:
    ~OverlaySource() = default;
};

}
