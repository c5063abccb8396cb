#include "engine/physics/Cloth.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr int Columns = 8;
constexpr int Rows = 5;
constexpr int TighteningRounds = 3;
constexpr float Weight = 4;

/// The share of its speed that a point keeps from frame to frame.
constexpr float Glide = 0.96f;

/// Gusts run along the cloth as waves: radians a second, and radians from one column or row to the next.
constexpr float GustRate = 9;
constexpr Vec2 GustLag{1.1f, 0.35f};

int IndexOf(int column, int row) {
    return Clamp(row, 0, Rows - 1) * Columns + Clamp(column, 0, Columns - 1);
}

/// Threads resist only stretching. The first end gives way by `give` of the excess, the second by the rest. This is
/// the cloth's inner loop, run for every thread of every flag in a battle several times a frame: a slack thread is
/// left at once, and a stretched one is measured only once.
void Tighten(Vec3& first, Vec3& second, float length, float give) {
    const Vec3 thread = second - first;
    const float stretched = Length(thread);
    if (!(stretched > length))
        return;
    const Vec3 excess = thread - (stretched > VectorTolerance ? thread / stretched : Vec3(0)) * length;
    first += excess * give;
    second -= excess * (1 - give);
}

}

void Cloth::Describe(TypeBuilder<Cloth>& type) {
    type.Order(-600);
    type.Field("Size", &Cloth::Size);
    type.Field("Wind", &Cloth::Wind);
    type.Field("Gusts", &Cloth::Gusts);
}

void Cloth::OnWake() {
    std::vector<std::uint32_t> indices;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            Vertex& vertex = vertices.emplace_back();
            vertex.position = previous.emplace_back(RestPosition(column, row));
            vertex.normal = Axis::Right;
            vertex.uv = Vec2(column, row) / Vec2(Columns - 1, Rows - 1);
            if (column > 0 && row > 0)
                for (const int corner : {Columns + 1, 1, Columns, Columns, 1, 0})
                    indices.push_back(IndexOf(column, row) - corner);
        }
    }
    mesh = std::make_unique<Mesh>(vertices, std::move(indices));
    GetOwner().Find<MeshRenderer>()->SetMesh(mesh.get());
}

void Cloth::OnLateFrame() {
    if (DeltaTime() == 0)
        return;
    Blow();
    for (int round = 0; round < TighteningRounds; ++round)
        PullTogether();
    UpdateMesh();
}

Vec3 Cloth::RestPosition(int column, int row) const {
    return {0, -Size.y * static_cast<float>(row) / (Rows - 1), -Size.x * static_cast<float>(column) / (Columns - 1)};
}

void Cloth::Blow() {
    age = Repeat(age + FrameSeconds * GustRate, 2 * Pi);
    const Vec3 steady = GetTransform().DirectionToLocal(Wind - Axis::Up * Weight);
    const Vec3 gusts = GetTransform().DirectionToLocal(Gusts);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 1; column < Columns; ++column) {
            const int index = IndexOf(column, row);
            const Vec3 push = steady + gusts * std::sin(age - Dot(GustLag, Vec2(column, row)));
            Vec3& position = vertices[index].position;
            const Vec3 drift = position - std::exchange(previous[index], position);
            position += drift * Glide + push * (FrameSeconds * FrameSeconds);
        }
    }
}

void Cloth::PullTogether() {
    const Vec2 cell = Size / Vec2(Columns - 1, Rows - 1);
    const float diagonal = Length(cell);
    for (int column = 1; column < Columns; ++column) {
        const float give = column == 1 ? 0 : 0.3f;
        for (int row = 0; row < Rows; ++row) {
            const int index = row * Columns + column;
            Vec3& position = vertices[index].position;
            Tighten(vertices[index - 1].position, position, cell.x, give);
            if (row > 0)
                Tighten(vertices[index - Columns].position, position, cell.y, 0.5f);
            if (row + 1 < Rows)
                Tighten(vertices[index + Columns - 1].position, position, diagonal, 0);
        }
    }
}

void Cloth::UpdateMesh() {
    const auto at = [&](int column, int row) { return vertices[IndexOf(column, row)].position; };
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            vertices[IndexOf(column, row)].normal =
                Normalized(Cross(at(column, row + 1) - at(column, row - 1), at(column + 1, row) - at(column - 1, row)));
    mesh->SetVertices(vertices);
}

}
