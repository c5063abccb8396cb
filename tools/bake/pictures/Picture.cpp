/*
 * Renders an SVG through librsvg and Cairo into memory and encodes it as a PNG held in a string.
 * PlanPicture gathers the text of the drawing and of the SVG files it refers to as the job's
 * inputs, and leaves the drawing to the job's closure, where MakePng chains Draw, Bleed and the
 * PNG writer. Draw holds a mutex while it renders; the later steps work on a local bitmap without
 * it. A drawing that cannot be loaded or rendered, or has an unsuitable size, ends in an exception
 * that starts with the file's path.
 */
#include "bake/pictures/Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int MaxSide = 4096;
constexpr int BleedDistance = 4;

// Goes to the PNG writer as raw bytes, with sizeof(Pixel) as the number of channels, so the order
// red, green, blue, alpha and the size of four bytes must stay.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The text of a drawing and of all that it draws on.
std::string TextWithReferences(const fs::path& file, std::set<fs::path>& seen) {
    // A file adds its text once however often it is referred to, which also ends the recursion
    // when two drawings refer to each other.
    if (!seen.insert(file.lexically_normal()).second)
        return "";
    const std::string text = ReadFile(file);
    std::string all = text;
    const std::string_view opening = "href=\"";
    for (size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
        at += opening.size();
        // The path ends at the closing quote or at a fragment: `href="shapes.svg#leaf"` gives
        // `shapes.svg`, while the local `href="#leaf"` gives an empty target and is passed over.
        const std::string target = text.substr(at, text.find_first_of("\"#", at) - at);
        if (!target.ends_with(".svg"))
            continue;
        if (!fs::exists(file.parent_path() / target)) {
            const auto line = std::ranges::count(text.substr(0, at), '\n') + 1;
            throw std::runtime_error(fmt::format("{}:{}: there is no '{}'", file.string(), line, target));
        }
        all += TextWithReferences(file.parent_path() / target, seen);
    }
    return all;
}

[[noreturn]] void Fail(const fs::path& file, GError* error) {
    const std::string message = fmt::format("{}: {}", file.string(), error->message);
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Cairo keeps a pixel as one ARGB word, its colour multiplied by its alpha.
Pixel FromCairo(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    // Undoes the multiplication, with half of alpha added to round to nearest: a stored 64 at
    // alpha 128 gives (64 * 255 + 64) / 128 = 128. A clear pixel gives 0 instead of dividing by
    // zero.
    const auto part = [&](int shift) {
        return static_cast<std::uint8_t>(alpha ? ((word >> shift & 0xff) * 0xff + alpha / 2) / alpha : 0);
    };
    return {part(16), part(8), part(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Draw(const fs::path& file) {
    // The text libraries underneath are not safe on several threads.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> drawing(rsvg_handle_new_from_file(file.c_str(), &error),
                                                               g_object_unref);
    if (!drawing)
        Fail(file, error);
    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height) ||
        std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > MaxSide)
        throw std::runtime_error(fmt::format("{}:1: needs a width and a height of 1 to {}", file.string(), MaxSide));

    Bitmap bitmap{static_cast<int>(area.width), static_cast<int>(area.height)};
    // The words start as zeros, a clear picture. Cairo draws straight into them, so they must
    // outlive the surface, and the stride of four bytes a pixel leaves no gaps between rows.
    std::vector<std::uint32_t> words(static_cast<size_t>(bitmap.width * bitmap.height));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* pen = cairo_create(surface);
    const bool drawn = rsvg_handle_render_document(drawing.get(), pen, &area, &error);
    // Pen and surface go before the result is looked at, so that a failed drawing releases them
    // too.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    if (!drawn)
        Fail(file, error);
    std::ranges::transform(words, std::back_inserter(bitmap.pixels), FromCairo);
    return bitmap;
}

/// Spreads colour into the clear pixels round a shape, so that filtering gives it no dark fringe.
void Bleed(Bitmap& bitmap) {
    const int count = bitmap.width * bitmap.height;
    std::vector<char> coloured;
    for (const Pixel& pixel : bitmap.pixels)
        coloured.push_back(pixel.alpha > 0);
    for (int pass = 0; pass < BleedDistance; ++pass) {
        // Each pass looks at the state before it. With `coloured` alone, a colour would run on
        // along the scan direction within a single pass.
        const std::vector<char> before = coloured;
        for (int index = 0; index < count; ++index) {
            for (const int neighbour : {index - 1, index + 1, index - bitmap.width, index + bitmap.width}) {
                if (!coloured[index] && neighbour >= 0 && neighbour < count && before[neighbour]) {
                    bitmap.pixels[index] = bitmap.pixels[neighbour];
                    // Only the hidden colour changes; alpha stays 0, so the visible outline is the
                    // same.
                    bitmap.pixels[index].alpha = 0;
                    coloured[index] = true;
                }
            }
        }
    }
}

std::string MakePng(const fs::path& file) {
    Bitmap bitmap = Draw(file);
    Bleed(bitmap);
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(), 0);
    return png;
}

}

// A drawing whose name starts with an underscore gets no picture, but its text still counts among
// the inputs of those that refer to it. The closure copies `source`, since it runs after this
// function has returned.
std::vector<Job> PlanPicture(const fs::path& source, const std::string& name) {
    if (source.filename().string().starts_with('_'))
        return {};
    std::set<fs::path> seen;
    return {{name + ".png", TextWithReferences(source, seen), [source] { return MakePng(source); }}};
}

}
