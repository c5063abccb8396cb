/*
 * Holds triangles and keeps their bounds in step with the vertices. The constructor notes how many
 * vertices the indices need, and SetVertices checks against that.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices)
    : vertices(std::move(newVertices)), indices(std::move(newIndices)) {
    // Widened before adding, so that the highest 32-bit index does not wrap to 0. Indices 0, 1, 2
    // need 3 vertices.
    neededVertices = indices.empty() ? 0 : size_t{std::ranges::max(indices)} + 1;
    if (neededVertices > vertices.size() || indices.size() % 3 != 0)
        throw std::invalid_argument("a mesh's indices must make whole triangles of its vertices");
    Measure();
}

void Mesh::SetVertices(std::span<const Vertex> value) {
    // Checked before the assignment, so a refused edit leaves the mesh as it was.
    if (value.size() < neededVertices)
        throw std::invalid_argument("the mesh's triangles need more vertices");
    vertices.assign(value.begin(), value.end());
    Measure();
    ++version;
}

void Mesh::Measure() {
    // Starting from a vertex keeps the origin out of the box.
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromCorners(min, max);
}

}
