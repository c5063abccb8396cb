#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

struct HeightField;

/// A collider's geometry along its object's axes, with the object's scale applied.
struct Shape {
    enum class Kind { None, Box, Sphere, Capsule, Hull, Triangles, Terrain };

    Kind kind = Kind::None;

    /// Half the size of a box, or of the box round a sphere or an upright capsule.
    Vec3 extents;

    /// Three corners for each triangle of a mesh or hull.
    std::vector<Vec3> corners;

    /// In world space, wherever the object is.
    const HeightField* heights = nullptr;
};

}
