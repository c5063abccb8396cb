/*
 * Turns the grid of samples into world-space points, bounds, heights and normals. HeightAt
 * interpolates within a cell's triangle, and NormalAt compares four such heights, so both treat
 * the ground beyond an edge as level.
 */
#include "engine/terrain/HeightField.h"

namespace engine {

Vec3 HeightField::Point(int column, int row) const {
    const Vec2 point = MapPoint(column, row);
    return {point.x, Sample(column, row), point.y};
}

Bounds HeightField::GetBounds() const {
    if (heights.empty())
        return {};
    const auto [lowest, highest] = std::ranges::minmax(heights);
    return Bounds::FromCorners({origin.x, lowest, origin.y}, {Area().Max().x, highest, Area().Max().y});
}

float HeightField::HeightAt(Vec2 point) const {
    const Vec2 grid = glm::clamp((point - origin) / spacing, Vec2(0), Vec2(columns - 1, rows - 1));
    // Within the grid, so a plain cast does what TruncateToInt does; painting a terrain samples this millions of times.
    const int column = std::isnan(grid.x) ? 0 : static_cast<int>(grid.x);
    // A NaN passes through the clamp, and casting it to int is undefined, so it takes index 0.
    const int row = std::isnan(grid.y) ? 0 : static_cast<int>(grid.y);
    const Vec2 within = grid - Vec2(column, row);
    const float east = Sample(column + 1, row);
    const float north = Sample(column, row + 1);
    // The weights add up to 1. At (0.25, 0.5) they are 0.25 here, 0.25 east and 0.5 north; at
    // (0.75, 0.5) the far triangle gives 0.25 to its own corner, 0.5 east and 0.25 north.
    if (within.x + within.y <= 1)
        return Sample(column, row) * (1 - within.x - within.y) + east * within.x + north * within.y;
    return Sample(column + 1, row + 1) * (within.x + within.y - 1) + east * (1 - within.y) + north * (1 - within.x);
}

Vec3 HeightField::NormalAt(Vec2 point) const {
    const Vec2 east(spacing, 0);
    const Vec2 north(0, spacing);
    return Normalized(Vec3(HeightAt(point - east) - HeightAt(point + east), 2 * spacing,
                           HeightAt(point - north) - HeightAt(point + north)));
}

}
