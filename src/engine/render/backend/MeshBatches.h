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
        /// Whether the mesh may be joined with others in world space; see Joinable.
        bool joins = false;

        bool operator==(const Style&) const = default;
    };

    void Clear();

    /// Small meshes that change every frame, like flags, may be joined into one where they look alike, so that they
    /// take one draw call and not one each, unless their shader reads the mesh's own space. Their ranks should bring
    /// them together.
    static bool Joinable(const Mesh& mesh);

    /// Meshes are drawn in rising order of their ranks.
    void Add(std::uint64_t rank, const Style& style, const MeshInstance& instance);

    void Draw(Gpu& gpu, bool blends);

    /// Uploads the meshes and pictures that Draw would draw.
    void Prepare(Gpu& gpu) const;

private:
    struct Call {
        Style style;
        size_t firstInstance = 0;
        size_t instances = 0;
    };

    bool Joins(const Style& style, const MeshInstance& instance, std::uint32_t index) const;

    /// One mesh of the entries in the order from first to end, with their placements applied.
    Style Join(size_t first, size_t end, Style style);
    void PointAtInstances(size_t first) const;

    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    std::vector<Style> styles;
    std::vector<MeshInstance> instances;
    std::vector<MeshInstance> sorted;
    std::vector<Call> calls;
    std::vector<std::unique_ptr<Mesh>> joined;
    GlBuffer buffer;
};

}
