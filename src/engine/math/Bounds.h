#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A box along the axes, given by its centre and half-sizes.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

    Bounds Merged(const Bounds& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest box along the axes that holds this one after the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                    glm::abs(Vec3(matrix[1])) * extents.y +
                                                    glm::abs(Vec3(matrix[2])) * extents.z};
    }
};

}
