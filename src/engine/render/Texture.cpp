/*
 * Holds pixels in one tightly packed byte array, reads and writes encoded pictures through stb,
 * and raises the version with each change so that a holder of a copy can tell it is stale. Load,
 * EditBytes and Resize are the ways to change pixels, and the constructor goes through Resize too.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr int MaxSide = 8192;

bool IsSoundSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= MaxSide && height <= MaxSide;
}

}

Texture::Texture(int width, int height, Format format) : format(format) {
    Resize(width, height);
}

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
    auto texture = std::make_unique<Texture>(1, 1);
    return texture->Load(bytes) ? std::move(texture) : nullptr;
}

bool Texture::Load(std::string_view encoded) {
    const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
    // stb takes the length as an int, so longer input is capped instead of wrapping negative.
    const int size = static_cast<int>(std::min<size_t>(encoded.size(), INT_MAX));
    int newWidth = 0;
    int newHeight = 0;
    // A download may claim any size, so the header is checked before memory is spent on it.
    if (!stbi_info_from_memory(data, size, &newWidth, &newHeight, nullptr) || !IsSoundSize(newWidth, newHeight))
        return false;
    // Asking for STBI_rgb_alpha gives four bytes a pixel whatever the file holds, which is why
    // even a Coverage texture becomes Rgba here.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &newWidth, &newHeight, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
        return false;

    width = newWidth;
    height = newHeight;
    format = Format::Rgba;
    bytes.assign(pixels.get(), pixels.get() + width * height * BytesPerPixel());
    ++version;
    return true;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    // The flush brings out write errors that the stream's buffer would still hide.
    if (!stbi_write_png_to_func(write, &stream, width, height, BytesPerPixel(), bytes.data(), 0) || !stream.flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::span<std::uint8_t> Texture::EditBytes() {
    ++version;
    return bytes;
}

PackedColor Texture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[(Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)) * BytesPerPixel()];
    // Coverage puts its byte in alpha; the other channels keep their default of 255, which is
    // white.
    return format == Format::Rgba ? PackedColor{pixel[0], pixel[1], pixel[2], pixel[3]} : PackedColor{.a = pixel[0]};
}

void Texture::Resize(int newWidth, int newHeight) {
    if (!IsSoundSize(newWidth, newHeight))
        throw std::invalid_argument(fmt::format("a picture cannot be {} by {} pixels", newWidth, newHeight));
    const int depth = BytesPerPixel();
    std::vector<std::uint8_t> resized(newWidth * newHeight * depth);
    // A 4 by 4 picture resized to 2 by 6 copies 4 rows of 2 pixels and leaves the last 2 rows
    // zero. From the constructor the old height is 0, so nothing is copied.
    for (int row = 0; row < std::min(height, newHeight); ++row)
        std::memcpy(&resized[row * newWidth * depth], &bytes[row * width * depth], std::min(width, newWidth) * depth);
    bytes = std::move(resized);
    width = newWidth;
    height = newHeight;
    ++version;
}

}
