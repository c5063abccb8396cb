#pragma once

#include "engine/content/TypeBuilder.h"

namespace engine {

/// A part of a rectangle in fractions from its bottom left corner: a point, a line or an area.
/// Content writes a name such as `TopRight` or `Fill`, a point `[x, y]`, or `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static void Describe(TypeBuilder<Anchor>& type);

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {Vec2(0), Vec2(1)}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Rect Of(const Rect& whole) const { return {whole.min + whole.size * min, whole.size * (max - min)}; }
};

/// Room left free along the four edges of a rectangle.
/// Content writes one number, `[sides, top and bottom]`, or `[left, top, right, bottom]`.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static void Describe(TypeBuilder<Margin>& type);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& whole) const { return {whole.min + Vec2(left, bottom), whole.size - Total()}; }
};

/// The directions in which something fits its content or scrolls.
enum class Directions { None, Width, Height, Both };

/// Axis 0 is x and axis 1 is y.
constexpr bool Includes(Directions directions, int axis) {
    return directions == Directions::Both || directions == (axis == 0 ? Directions::Width : Directions::Height);
}

}
