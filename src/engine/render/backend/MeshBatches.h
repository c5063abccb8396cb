#pragma once

#include "engine/render/backend/Gpu.h"

namespace engine {

/// What differs between the copies of a mesh in one draw call. shaders/mesh.glsl explains the members.
struct MeshInstance {
    std::array<Vec4, 3> placement;
    Vec4 tint;
    Vec4 glow;
    Vec4 mapping;
};

/// A list of meshes to draw, which takes one call for all that look alike.
class MeshBatches {
public:
    /// What the copies in one call have in common.
    struct Style {
        const Program* program = nullptr;
        const Texture* picture = nullptr;
        const Mesh* mesh = nullptr;
        bool twoSided = false;

        bool operator==(const Style&) const = default;
    };

    void Clear();

    /// Meshes are drawn in rising order of their ranks.
    void Add(std::uint64_t rank, const Style& style, const MeshInstance& instance);

    void Draw(Gpu& gpu, bool blends);

    /// Uploads the meshes and pictures that Draw would draw.
    void Prepare(Gpu& gpu) const;

private:
    void PointAtInstances(size_t first) const;

    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    std::vector<Style> styles;
    std::vector<MeshInstance> instances;
    std::vector<MeshInstance> sorted;
    GlBuffer buffer;
};

}
