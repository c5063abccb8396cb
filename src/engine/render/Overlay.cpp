/*
 * Gathers overlay triangles in one vertex list, cut into batches of neighbours with equal style.
 */
#include "engine/render/Overlay.h"

namespace engine {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    // Corners beyond the last whole triangle are dropped: 7 add 6.
    const size_t count = corners.size() - corners.size() % 3;
    if (count == 0)
        return;
    // Only the last batch can grow, which keeps the drawing order.
    if (batches.empty() || batches.back().style != style)
        batches.push_back({style, vertices.size()});
    batches.back().vertexCount += count;
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + count);
}

void Overlay::AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners) {
    AddTriangles(style, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
}

}
