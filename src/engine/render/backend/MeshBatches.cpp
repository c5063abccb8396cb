#include "engine/render/backend/MeshBatches.h"

namespace engine {

void MeshBatches::Clear() {
    order.clear();
    styles.clear();
    instances.clear();
}

void MeshBatches::Add(std::uint64_t rank, const Style& style, const MeshInstance& instance) {
    order.emplace_back(rank, styles.size());
    styles.push_back(style);
    instances.push_back(instance);
}

void MeshBatches::Draw(Gpu& gpu, bool blends) {
    if (order.empty())
        return;
    std::ranges::sort(order);
    sorted.clear();
    for (const auto& [rank, index] : order)
        sorted.push_back(instances[index]);
    Upload(GL_ARRAY_BUFFER, buffer, sorted, GL_STREAM_DRAW);

    for (size_t first = 0, end = 0; first < order.size(); first = end) {
        const Style& style = styles[order[first].second];
        while (end < order.size() && styles[order[end].second] == style)
            ++end;
        style.program->Use();
        gpu.SetState({.blends = blends, .twoSided = style.twoSided});
        gpu.BindPicture(style.picture, Sampling::Surface);
        gpu.BindMesh(*style.mesh);
        PointAtInstances(first);
        gpu.DrawIndexed(style.mesh->Indices().size(), end - first);
    }
}

void MeshBatches::Prepare(Gpu& gpu) const {
    for (const Style& style : styles) {
        gpu.BindPicture(style.picture, Sampling::Surface);
        gpu.BindMesh(*style.mesh);
    }
}

void MeshBatches::PointAtInstances(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint part = 0; part < sizeof(MeshInstance) / sizeof(Vec4); ++part) {
        const GLuint location = Gpu::FirstFreeAttribute + part;
        PointAttribute(location, 4, GL_FLOAT, sizeof(MeshInstance), first * sizeof(MeshInstance) + part * sizeof(Vec4));
        glVertexAttribDivisor(location, 1);
    }
}

}
