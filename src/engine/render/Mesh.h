#pragma once

#include "engine/base/Ref.h"
#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/PackedColor.h"

#include <span>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    PackedColor color;

    bool operator==(const Vertex&) const = default;
};

/// Triangles in main memory, which the renderer uploads when it first draws them and again after a change.
/// Content names the first mesh of `models/<path>.glb` by that path, and a node's by `<path>#<node>`.
class Mesh : public Asset {
public:
    /// A simpler mesh that stands in for this one from afar and in shadows.
    Ref<Mesh> Coarse;

    /// Small fittings are left out wherever a coarse mesh would be drawn.
    bool IsDetail = false;

    /// Throws the shadow of this mesh and of the others of its model's node, which then throw none, so that a node
    /// of several materials takes one draw call in the shadows. Absent for a mesh that throws its own.
    Ref<Mesh> Caster;
    bool IsCastByAnother = false;

    /// Each triangle is lit as one flat face from its normal and colour at its last corner, and the other corners
    /// give only their place and picture point, so that neighbouring faces can share them.
    bool IsFaceted = false;

    /// Finer meshes in this one's space that together cover it. They are drawn in its place, each as its distance
    /// deserves, wherever one of them would be drawn fine, so that a wide surface far away takes one draw call.
    std::vector<Ref<Mesh>> Parts;

    Mesh() = default;

    /// Three indices to a triangle, clockwise seen from its front. Throws for an index beyond the vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& GetBounds() const { return bounds; }

    /// Moves or recolours the vertices, as cloth does each frame. Throws when the triangles need more of them.
    void SetVertices(std::span<const Vertex> value);

    /// Changes with every edit; 0 for a mesh that is still as it was made.
    std::uint32_t Version() const { return version; }

private:
    void Measure();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    size_t neededVertices = 0;
    Bounds bounds;
    std::uint32_t version = 0;
};

}
