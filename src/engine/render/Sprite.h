#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture as the interface shows it. Every picture is a sprite under its own path; an asset entry adds the rest.
class Sprite : public Asset {
public:
    Ref<Texture> Picture;

    /// The edges that keep their size when the sprite is sliced, in canvas units: left, bottom, right, top.
    Vec4 Border{0};

    /// The picture's pixels to one canvas unit.
    float Density = 1;

    Sprite() = default;

    /// Shows a picture that somebody else owns.
    explicit Sprite(Ref<Texture> picture) : Picture(picture) {}

    /// Owns a picture that was made or downloaded while running.
    explicit Sprite(std::unique_ptr<Texture> picture) : Picture(picture.get()), ownPicture(std::move(picture)) {}

    static void Describe(TypeBuilder<Sprite>& type);

    /// In canvas units; zero without a picture.
    Vec2 Size() const { return Picture ? Picture->Size() * Ratio(1, Density) : Vec2(0); }

private:
    std::unique_ptr<Texture> ownPicture;
};

}
