/*
 * Turns the first corners of a mesh's index list into flat canvas triangles, placed about the
 * middle of the graphic's area. The stamp tells one state of the mesh and corner count from
 * another.
 */
#include "flow/visuals/MeshCanvasRender.h"

#include "engine/render/Mesh.h"

using namespace engine;

void MeshCanvasRender::Describe(TypeBuilder<MeshCanvasRender>& type) {
    type.Base<Graphic>();
    type.Field("mesh", &MeshCanvasRender::mesh);
    type.Field("Scale", &MeshCanvasRender::Scale);
    type.Field("lol", &MeshCanvasRender::lol);
    type.Field("hoi", &MeshCanvasRender::hoi);
}

// Needs a mesh to be set; the mesh itself is left as it was, and the caller owns the copy.
std::unique_ptr<Mesh> MeshCanvasRender::UpdateScale() const {
    std::vector<Vertex> vertices = mesh->Vertices();
    for (Vertex& vertex : vertices)
        vertex.position *= Scale;
    return std::make_unique<Mesh>(std::move(vertices), mesh->Indices());
}

void MeshCanvasRender::Fill(Figure& figure, const FigureSetting& setting) {
    if (!mesh)
        return;
    const std::vector<std::uint32_t>& indices = mesh->Indices();
    const Vec3 centre = mesh->GetBounds().center;
    // Whole triangles only, so that a count that is no multiple of three leaves no stray corners.
    const size_t corners = std::min(static_cast<size_t>(std::max(hoi, 0)), indices.size()) / 3 * 3;
    const Vec2 middle = setting.area.Center();
    // With 8 corners asked for, 6 are drawn, which makes two triangles.
    for (size_t index = 0; index < corners; ++index) {
        const Vertex& vertex = mesh->Vertices().at(indices[index]);
        figure.corners.push_back({middle + Vec2(vertex.position - centre) * lol, vertex.uv, Colors::White});
    }
}

// The large factor keeps the two parts from cancelling out: in a plain sum, version 5 with 3
// corners would equal version 4 with 4.
std::uint64_t MeshCanvasRender::Stamp() const {
    return mesh ? mesh->Version() + static_cast<std::uint64_t>(hoi) * 1000003u : 0;
}
