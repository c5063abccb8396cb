#pragma once

#include "engine/math/Bounds.h"

#include <cstdint>
#include <vector>

namespace bake {

/// A flat polygon. Its corners go round so that the cross product of two successive edges points outwards.
struct Face {
    std::vector<engine::Vec3> corners;

    /// Texture coordinates, for the few shapes that bring their own.
    std::vector<engine::Vec2> uvs;

    /// A bevel, which is drawn lighter as if worn.
    bool isBevel = false;

    /// The normal, as long as twice the area.
    engine::Vec3 AreaNormal() const;
    engine::Vec3 Normal() const;
    engine::Vec3 Center() const;
    void Flip();

    /// Three indices of corners to a triangle. The polygon need not be convex.
    std::vector<size_t> Triangulate() const;
};

/// The faces of one shape.
struct Solid {
    using Ring = std::vector<engine::Vec3>;

    std::vector<Face> faces;

    /// Whether the faces enclose a volume.
    bool isClosed = true;

    /// Joins rings with the same number of points and caps both ends. A bevel takes off the sharp corners of the
    /// rings and the rim of the last, and with `bevelStart` the rim of the first too.
    static Solid Loft(std::vector<Ring> rings, float bevel = 0, bool bevelStart = true);

    void Transform(const engine::Mat4& matrix);

    /// Moves every corner by up to `amount`, and splits the faces into triangles so that they stay flat.
    void Jitter(float amount, std::uint64_t seed);

    /// Turns the faces round if they look inwards.
    void FaceOutwards();

    bool IsConvex() const;

    /// Valid for a convex solid. Points on the surface count as inside.
    bool Contains(engine::Vec3 point) const;

    engine::Bounds Bounds() const;
};

/// The same for points that differ only by rounding.
std::uint64_t PointKey(engine::Vec3 point);

}
