/*
 * Gathers mesh instances and draws them in as few calls as their order allows. Add appends to
 * `styles` and `instances` in step, and `order` pairs a rank with the index into both. Draw sorts
 * that list, cuts it into runs that share a call, uploads the instances of all runs at once and
 * then issues the calls. Joined meshes live until Clear, which therefore belongs before each new
 * round of Add.
 */
#include "engine/render/backend/MeshBatches.h"

namespace engine {

namespace {

/// Joinable meshes have no more corners than this.
constexpr size_t JoinedCorners = 256;

bool SameLook(const MeshInstance& one, const MeshInstance& other) {
    return one.tint == other.tint && one.glow == other.glow && one.mapping == other.mapping;
}

// `placement` holds the rows of the matrix, so each dot product gives one coordinate. A w of 1
// applies the translation, and a w of 0 leaves it out, as a normal needs.
Vec3 Placed(const MeshInstance& instance, Vec3 point, float w) {
    const Vec4 from(point, w);
    return {glm::dot(instance.placement[0], from), glm::dot(instance.placement[1], from),
            glm::dot(instance.placement[2], from)};
}

}

bool MeshBatches::Joinable(const Mesh& mesh) {
    return mesh.Version() != 0 && mesh.Vertices().size() <= JoinedCorners;
}

void MeshBatches::Clear() {
    order.clear();
    styles.clear();
    instances.clear();
    joined.clear();
}

void MeshBatches::Add(std::uint64_t rank, const Style& style, const MeshInstance& instance) {
    order.emplace_back(rank, styles.size());
    styles.push_back(style);
    instances.push_back(instance);
}

void MeshBatches::Draw(Gpu& gpu, bool blends) {
    if (order.empty())
        return;
    // Equal ranks fall back on the index, so they keep the order in which they were added.
    std::ranges::sort(order);
    sorted.clear();
    calls.clear();
    // Only neighbours share a call, so an entry with another look in between splits a run.
    for (size_t first = 0, end = 0; first < order.size(); first = end) {
        const Style& style = styles[order[first].second];
        const MeshInstance& instance = instances[order[first].second];
        end = first + 1;
        if (style.joins) {
            while (end < order.size() && Joins(style, instance, order[end].second))
                ++end;
            if (end - first > 1) {
                calls.push_back({Join(first, end, style), sorted.size(), 1});
                // The corners are already in world space, so the joined mesh takes an identity
                // placement.
                sorted.push_back({{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)},
                                  instance.tint,
                                  instance.glow,
                                  instance.mapping});
                continue;
            }
        }
        // Also reached by a joinable mesh that found no partner: two copies of it with different
        // tints still share one call as two instances.
        while (end < order.size() && styles[order[end].second] == style)
            ++end;
        calls.push_back({style, sorted.size(), end - first});
        for (size_t index = first; index < end; ++index)
            sorted.push_back(instances[order[index].second]);
    }
    Upload(GL_ARRAY_BUFFER, buffer, sorted, GL_STREAM_DRAW);

    for (const Call& call : calls) {
        call.style.program->Use();
        gpu.SetState({.blends = blends, .twoSided = call.style.twoSided});
        gpu.BindPicture(call.style.picture, Sampling::Surface);
        gpu.BindMesh(*call.style.mesh);
        // Must follow BindMesh, because the pointers are recorded in the layout that it binds.
        PointAtInstances(call.firstInstance);
        gpu.DrawIndexed(call.style.mesh->Indices().size(), call.instances);
    }
}

bool MeshBatches::Joins(const Style& style, const MeshInstance& instance, std::uint32_t index) const {
    const Style& other = styles[index];
    return other.joins && other.program == style.program && other.picture == style.picture &&
           other.twoSided == style.twoSided && SameLook(instances[index], instance);
}

MeshBatches::Style MeshBatches::Join(size_t first, size_t end, Style style) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (size_t entry = first; entry < end; ++entry) {
        const Mesh& mesh = *styles[order[entry].second].mesh;
        const MeshInstance& instance = instances[order[entry].second];
        // Indices shift by the corners already gathered: after a mesh of 4 corners, the next one's
        // index 0 becomes 4.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : mesh.Vertices()) {
            vertex.position = Placed(instance, vertex.position, 1);
            vertex.normal = Placed(instance, vertex.normal, 0);
            vertices.push_back(vertex);
        }
        for (const std::uint32_t index : mesh.Indices())
            indices.push_back(base + index);
    }
    style.mesh = joined.emplace_back(std::make_unique<Mesh>(std::move(vertices), std::move(indices))).get();
    return style;
}

void MeshBatches::Prepare(Gpu& gpu) const {
    for (const Style& style : styles) {
        gpu.BindPicture(style.picture, Sampling::Surface);
        // Joinable meshes are left out, as Draw may replace them with a joined one.
        if (!style.joins)
            gpu.BindMesh(*style.mesh);
    }
}

// OpenGL ES 3.0 draws have no first instance, so the pointers move instead. An instance is six
// Vec4s, at locations 4 to 9: part 3 of instance 2 starts at 2 * 96 + 3 * 16 = 240 bytes.
void MeshBatches::PointAtInstances(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint part = 0; part < sizeof(MeshInstance) / sizeof(Vec4); ++part) {
        const GLuint location = Gpu::FirstFreeAttribute + part;
        PointAttribute(location, 4, GL_FLOAT, sizeof(MeshInstance), first * sizeof(MeshInstance) + part * sizeof(Vec4));
        // Advances once per instance and not per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

}
