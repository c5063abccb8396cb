/*
 * Defines a colour value with its arithmetic and a few constants; blending goes through Vec4 so
 * that all four parts change alike.
 */
#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string_view>

namespace engine {

/// A colour as an artist picks it (sRGB), each part in 0..1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    static Color FromVector(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }
    Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Multiplies alpha too, so White changes nothing and two half-transparent colours give an
    // alpha of 0.25.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float factor) {
    return Color::FromVector(Lerp(from.ToVector(), to.ToVector(), factor));
}

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
// This is black, so halfway from White to it is a grey of 0.5; WithAlpha(0) keeps the colour.
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
}

}
