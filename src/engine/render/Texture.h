#pragma once

#include "engine/content/Asset.h"
#include "engine/render/PackedColor.h"

#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// A picture in main memory, which the renderer uploads when it first draws it and again after a change. Content
/// names `pictures/<path>.png` by its path. Rows run from the top, and so does the texture coordinate v.
class Texture : public Asset {
public:
    /// `Coverage` has one byte to a pixel, the opacity of white, as glyphs need it.
    enum class Format { Rgba, Coverage };

    /// All bytes start at zero. Throws for a size that no picture can have.
    Texture(int width, int height, Format format = Format::Rgba);

    /// Reads PNG or JPEG bytes; null when they are no picture.
    static std::unique_ptr<Texture> Decode(std::string_view bytes);

    /// Takes the size and pixels of an encoded picture; false, with nothing changed, when the bytes are none.
    bool Load(std::string_view bytes);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    Format GetFormat() const { return format; }
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    /// Colours are not multiplied by their alpha.
    std::span<const std::uint8_t> Bytes() const { return bytes; }

    /// The bytes for writing. Ask again for each change, since asking is what tells the renderer.
    std::span<std::uint8_t> EditBytes();

    /// Coordinates beyond an edge read that edge.
    PackedColor Pixel(int x, int y) const;

    /// Keeps the pixels that still fit where they are, counted from the top left corner.
    void Resize(int newWidth, int newHeight);

    /// Changes with every edit.
    std::uint32_t Version() const { return version; }

private:
    int width = 0;
    int height = 0;
    Format format;
    std::vector<std::uint8_t> bytes;
    std::uint32_t version = 1;
};

}
