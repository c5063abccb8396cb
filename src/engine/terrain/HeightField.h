#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {

/// The ground's height on a square grid, in world space. Points on the map are (x, z).
/// Each cell is two triangles, split along the diagonal from (column + 1, row) to (column, row + 1).
struct HeightField {
    /// Where the sample of column 0 and row 0 lies. Columns run along x and rows along z.
    Vec2 origin{0};
    float spacing = 1;
    int columns = 0;
    int rows = 0;

    /// Row by row.
    std::vector<float> heights;

    /// Samples beyond an edge read that edge.
    float Sample(int column, int row) const {
        return heights.at(Clamp(row, 0, rows - 1) * columns + Clamp(column, 0, columns - 1));
    }

    Vec2 MapPoint(int column, int row) const { return origin + Vec2(column, row) * spacing; }
    Vec3 Point(int column, int row) const;
    Rect Area() const { return {origin, Vec2(columns - 1, rows - 1) * spacing}; }
    Bounds GetBounds() const;

    /// The height of the triangles, level beyond the edges.
    float HeightAt(Vec2 point) const;

    /// Smoothed over the neighbouring cells.
    Vec3 NormalAt(Vec2 point) const;
};

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

}
