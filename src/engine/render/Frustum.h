#pragma once

#include "engine/math/Bounds.h"

#include <array>

namespace engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    Frustum() = default;

    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : planes)
            if (Dot(Vec3(plane), box.center) + plane.w < -Dot(glm::abs(Vec3(plane)), box.extents))
                return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes{};
};

}
