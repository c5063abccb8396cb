/*
 * Packs glyphs and scaled pictures into one texture on demand. Glyph and Picture look up a patch
 * under a key of four numbers and, on a miss, pass the pixels to Store, which copies them to a
 * place from FindRoom. When no place is left, the patch stays empty and a flag is raised.
 * StartOver then empties everything, and the new generation number shows that earlier patches are
 * void.
 */
#include "engine/ui/Atlas.h"

#include "engine/ui/text/Font.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr int MaxSize = 4096;
constexpr int ShelfStep = 8;

/// The average of the picture over an area given in its pixels. Colours count by their opacity.
PackedColor Average(const Texture& picture, Vec2 low, Vec2 high) {
    Vec4 sum;
    for (int y = static_cast<int>(low.y); y < high.y; ++y) {
        const float height = std::min<float>(y + 1, high.y) - std::max<float>(y, low.y);
        for (int x = static_cast<int>(low.x); x < high.x; ++x) {
            // A pixel counts by the part of it that lies inside the area: from 1.5 to 3, pixel 1
            // weighs a half and pixel 2 fully.
            const float share = height * (std::min<float>(x + 1, high.x) - std::max<float>(x, low.x));
            const Color color = picture.Pixel(x, y).Unpacked();
            sum += Vec4(color.r, color.g, color.b, 1) * color.a * share;
        }
    }
    // A wholly transparent area has no weight to divide by, so it gets grey at zero opacity.
    const Vec3 shade = sum.w > 0 ? Vec3(sum) / sum.w : Vec3(0.5f);
    return PackedColor::Of({shade.r, shade.g, shade.b, Ratio(sum.w, (high.x - low.x) * (high.y - low.y))});
}

std::vector<PackedColor> Resample(const Texture& picture, glm::ivec2 size) {
    const Vec2 step = picture.Size() / Vec2(size);
    std::vector<PackedColor> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.push_back(Average(picture, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step));
    return pixels;
}

}

const Atlas::Patch& Atlas::Glyph(const Font& font, char32_t letter, const GlyphStyle& style) {
    // The bold flag takes the lowest bit: 'A' is 130 plain and 131 bold. Sizes are compared by
    // their bits, so the slightest difference makes another patch.
    const auto [entry, isNew] = patches.try_emplace({font.GetHandle().Id(), letter * 2 + style.bold,
                                                     std::bit_cast<std::uint32_t>(style.pixelSize),
                                                     std::bit_cast<std::uint32_t>(style.outline)});
    if (isNew) {
        const GlyphPicture glyph = font.Draw(letter, style);
        std::vector<PackedColor> pixels;
        for (const std::uint8_t coverage : glyph.coverage)
            pixels.push_back({.a = coverage});
        entry->second = Store(glyph.size, pixels);
        entry->second.pixels.min = glyph.corner;
    }
    return entry->second;
}

const Atlas::Patch& Atlas::Picture(const Texture& picture, glm::ivec2 size) {
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(picture.Size()));
    const glm::uvec2 key = size;
    // The version makes a changed picture miss its old patch, which keeps its room until Clear.
    const auto [entry, isNew] = patches.try_emplace({picture.GetHandle().Id(), picture.Version(), key.x, key.y});
    if (isNew)
        entry->second = Store(size, Resample(picture, size));
    return entry->second;
}

void Atlas::StartOver(bool larger) {
    Clear(std::min(texture->Width() * (larger ? 2 : 1), MaxSize));
}

void Atlas::Clear(int side) {
    texture = std::make_unique<Texture>(side, side);
    shelves.clear();
    patches.clear();
    overflowed = false;
    ++generation;
    // Stored once the shelves are empty, so that it finds room. Its uv then shrinks to the centre
    // point, which keeps samples away from the neighbours.
    white = Store({1, 1}, std::array{PackedColor()});
    white.uv = {white.uv.Center(), Vec2(0)};
}

Atlas::Patch Atlas::Store(glm::ivec2 size, std::span<const PackedColor> pixels) {
    // Having no pixels is not an overflow, so this comes before the search for room.
    if (pixels.empty())
        return {};
    const std::optional<glm::ivec2> room = FindRoom(size + 2);
    overflowed |= !room;
    if (!room)
        return {};

    // A rim that repeats the edge keeps filtering from reaching the neighbours.
    const std::span<std::uint8_t> bytes = texture->EditBytes();
    for (int y = 0; y < size.y + 2; ++y) {
        for (int x = 0; x < size.x + 2; ++x) {
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - 1, glm::ivec2(0), size - 1);
            const auto target = static_cast<size_t>((room->y + y) * texture->Width() + room->x + x);
            std::memcpy(&bytes[target * sizeof(PackedColor)], &pixels[static_cast<size_t>(from.y * size.x + from.x)],
                        sizeof(PackedColor));
        }
    }
    // The uv leaves out the rim: a picture of 10 by 10 takes 12 by 12, and starts one pixel in.
    return {{Vec2(*room + 1) / texture->Size(), Vec2(size) / texture->Size()}, {Vec2(0), size}};
}

std::optional<glm::ivec2> Atlas::FindRoom(glm::ivec2 size) {
    // Rounding up lets similar heights share a shelf: 17 to 24 all become 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + size.x <= texture->Width())
            return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > texture->Height() || size.x > texture->Width())
        return std::nullopt;
    shelves.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

}
