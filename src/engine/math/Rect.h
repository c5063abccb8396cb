#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }

    /// Has no size when the two do not meet.
    Rect Intersection(const Rect& other) const {
        const Vec2 corner = glm::max(min, other.min);
        return FromCorners(corner, glm::max(corner, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

}
