#pragma once

#include "engine/render/backend/Gpu.h"

namespace engine {

struct Particle;
class Particles;

/// Draws all particles from back to front in one call, from an atlas into which it gathers their pictures.
class ParticlePass {
public:
    explicit ParticlePass(Gpu& gpu);

    void Draw(const View& view, const Particles& particles);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
    };

    using Quad = std::array<Corner, 4>;

    void Add(const View& view, const Particle& particle, float age, const Mat4& toWorld, Color tint);

    /// The corner of the picture's cell in the atlas.
    Vec2 CellOf(const Texture* picture);

    Gpu& gpu;
    Program program;
    Texture atlas;
    std::vector<Ref<const Texture>> cells;
    std::vector<Quad> quads;
    std::vector<std::pair<float, size_t>> order;
    std::vector<Corner> corners;
    GlVertexArray layout;
    GlBuffer buffer;
};

}
