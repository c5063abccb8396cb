/*
 * Converts colours between floats and one byte a channel.
 */
#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

/// A colour in four bytes, as vertices and pictures store it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr PackedColor Of(Color color) {
        return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    }
    constexpr Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Clamping keeps the cast within a byte, and the added half rounds to the nearest: 0.5 gives
    // 127.5, then 128.
    static constexpr std::uint8_t Byte(float part) { return static_cast<std::uint8_t>(Clamp01(part) * 255 + 0.5f); }

    bool operator==(const PackedColor&) const = default;
};

}
