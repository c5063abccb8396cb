#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {

class Font;
struct GlyphStyle;

/// One texture that holds the glyphs and small pictures in use, each at the size at which it is drawn. That keeps
/// them crisp, and lets a whole screen share a few draw calls.
class Atlas {
public:
    /// Pictures drawn larger than this are not worth their room.
    static constexpr int MaxPicturePixels = 200 * 200;

    struct Patch {
        /// Counted from the top left corner, as texture coordinates are.
        Rect uv;

        /// For a glyph, the pixels that it covers as seen from the pen.
        Rect pixels;
    };

    Atlas() { Clear(InitialSize); }

    const Patch& White() const { return white; }
    const Patch& Glyph(const Font& font, char32_t letter, const GlyphStyle& style);
    const Patch& Picture(const Texture& picture, glm::ivec2 size);

    Texture& GetTexture() const { return *texture; }

    /// Changes when the patches given so far have become void.
    int Generation() const { return generation; }

    /// True when something did not fit, and was given an empty patch.
    bool HasOverflowed() const { return overflowed; }

    /// Forgets every patch. Growing stops at a size that every driver takes.
    void StartOver(bool larger);

private:
    static constexpr int InitialSize = 1024;

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    void Clear(int side);
    Patch Store(glm::ivec2 size, std::span<const PackedColor> pixels);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);

    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::map<std::array<std::uint64_t, 4>, Patch> patches;
    Patch white;
    int generation = 0;
    bool overflowed = false;
};

}
