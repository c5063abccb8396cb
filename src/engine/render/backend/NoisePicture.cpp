/*
 * Builds one tiling picture from two noise fields, drawn in turn from a single seeded generator,
 * and interleaves them into four bytes per pixel. RepeatingNoise adds ever finer grids of random
 * corner values, blended smoothly between the corners, to a base of 0.5.
 */
#include "engine/render/backend/NoisePicture.h"

#include "engine/math/Random.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int Side = 256;
constexpr int BillowShift = 3;

/// Octaves of smooth noise round 0.5, from `cells` to a side up to one for every other pixel.
std::vector<float> RepeatingNoise(int cells, float firstStrength, float falloff, Random& random) {
    std::vector<float> values(Side * Side, 0.5f);
    // Starting from 8 cells gives five octaves: 8, 16, 32, 64 and 128. Side must be a multiple of
    // each, because step is a whole number of pixels.
    for (float strength = firstStrength; cells < Side; cells *= 2, strength *= falloff) {
        std::vector<float> corners(cells * cells);
        std::ranges::generate(corners, [&] { return random.Range(-strength, strength); });
        // Wrapping the indices blends the last column and row into the first, so the picture
        // repeats without a seam.
        const auto corner = [&](int column, int row) { return corners[row % cells * cells + column % cells]; };
        const int step = Side / cells;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float across = static_cast<float>(x % step) / step;
                const float upper = SmoothStep(corner(x / step, y / step), corner(x / step + 1, y / step), across);
                const float lower =
                    SmoothStep(corner(x / step, y / step + 1), corner(x / step + 1, y / step + 1), across);
                values[y * Side + x] += SmoothStep(upper, lower, static_cast<float>(y % step) / step);
            }
        }
    }
    return values;
}

}

std::unique_ptr<Texture> MakeNoisePicture() {
    Random random(7);
    const std::vector<float> billows = RepeatingNoise(8, 0.32f, 0.5f, random);
    const std::vector<float> grain = RepeatingNoise(16, 0.17f, 1.05f, random);

    auto texture = std::make_unique<Texture>(Side, Side);
    auto byte = texture->EditBytes().begin();
    // The second part reads 3 * 257 = 771 pixels on, which is three rows and three columns, and
    // wraps at the end.
    for (size_t pixel = 0; pixel < billows.size(); ++pixel)
        for (const float part :
             {billows[pixel], billows[(pixel + BillowShift * (Side + 1)) % billows.size()], grain[pixel], 1.0f})
            *byte++ = PackedColor::Byte(part);
    return texture;
}

}
