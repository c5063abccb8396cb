/*
 * Lays pictures out in rows inside a square atlas and copies their pixels across. Arrange only
 * plans the corners for one divisor; Pack calls it with doubled divisors until a plan fits and
 * then fills the atlas. Both must work out a picture's size by the same formula, or the copied
 * pixels would run into a neighbour.
 */
#include "core/utility/TextureAtlas.h"

using namespace engine;

namespace Taldorin::Utility {

namespace {

/// The corners of each picture at a scale, or nothing when they do not fit.
std::optional<std::vector<glm::ivec2>> Arrange(std::span<const Ref<Texture>> pictures, int atlasSize, int divisor) {
    std::vector<glm::ivec2> corners;
    glm::ivec2 cursor(0);
    int rowHeight = 0;
    for (const Ref<Texture>& picture : pictures) {
        // An absent picture has no size but still gets a corner, which keeps corners and pictures
        // matched by index.
        const glm::ivec2 size =
            picture ? glm::max(glm::ivec2(picture->Width(), picture->Height()) / divisor, 1) : glm::ivec2(0);
        // In an atlas of 100, widths of 60 and 50 do not fit side by side, so the second starts a
        // new row below the tallest picture of the first.
        if (cursor.x + size.x > atlasSize) {
            cursor = {0, cursor.y + rowHeight};
            rowHeight = 0;
        }
        if (size.x > atlasSize || cursor.y + size.y > atlasSize)
            return std::nullopt;
        corners.push_back(cursor);
        cursor.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    return corners;
}

}

TextureAtlas TextureAtlas::Pack(std::span<const Ref<Texture>> pictures, int atlasSize) {
    if (atlasSize <= 0)
        throw std::invalid_argument(fmt::format("an atlas cannot be {} pixels across", atlasSize));
    int divisor = 1;
    std::optional<std::vector<glm::ivec2>> corners;
    while (!(corners = Arrange(pictures, atlasSize, divisor)))
        divisor *= 2;

    TextureAtlas atlas{std::make_unique<Texture>(atlasSize, atlasSize), {}};
    std::span<std::uint8_t> bytes = atlas.picture->EditBytes();
    const float across = static_cast<float>(atlasSize);
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Ref<Texture>& picture = pictures[index];
        const glm::ivec2 corner = (*corners)[index];
        if (!picture) {
            atlas.places.push_back({Vec2(corner) / across, Vec2(0)});
            continue;
        }
        const glm::ivec2 size = glm::max(glm::ivec2(picture->Width(), picture->Height()) / divisor, 1);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // Takes one source pixel out of each divisor by divisor block, without averaging.
                const PackedColor colour = picture->Pixel(x * divisor, y * divisor);
                std::uint8_t* pixel = &bytes[4 * static_cast<size_t>((corner.y + y) * atlasSize + corner.x + x)];
                pixel[0] = colour.r;
                pixel[1] = colour.g;
                pixel[2] = colour.b;
                // The atlas is opaque throughout its pictures, whatever alpha they had.
                pixel[3] = 255;
            }
        atlas.places.push_back({Vec2(corner) / across, Vec2(size) / across});
    }
    return atlas;
}

}
