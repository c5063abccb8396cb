#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

#include <span>

namespace Taldorin::Utility {

/// Pictures packed side by side into one square picture, without gaps, so that many meshes can share a material.
struct TextureAtlas {
    std::unique_ptr<engine::Texture> picture;

    /// Where each picture went, in fractions of the atlas and in the pictures' order. Texture coordinates run from
    /// the top, as the atlas's rows do.
    std::vector<engine::Rect> places;

    /// Packs the pictures in rows, in their order; when they do not fit, all are halved until they do. Absent
    /// pictures take no room.
    static TextureAtlas Pack(std::span<const engine::Ref<engine::Texture>> pictures, int atlasSize);
};

}
