#include "engine/physics/Cloth.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cmath>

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
/// the cloth's inner loop, run for every thread of every flag in a battle several times a frame, and so it is written
/// out axis by axis, which the compiler keeps in registers: a slack thread is left on its squared length, without a
/// root, and a stretched one takes one root and one division.
void Tighten(Vec3& first, Vec3& second, float length, float give) {
    const float x = second.x - first.x;
    const float y = second.y - first.y;
    const float z = second.z - first.z;
    const float squared = x * x + y * y + z * z;
    if (!(squared > length * length))
        return;
    const float excess = 1 - length / std::sqrt(squared);
    const float firstShare = excess * give;
    const float secondShare = excess - firstShare;
    first.x += x * firstShare;
    first.y += y * firstShare;
    first.z += z * firstShare;
    second.x -= x * secondShare;
    second.y -= y * secondShare;
    second.z -= z * secondShare;
}

/// For each point, its neighbours before and after it along a column and along a row, the edge's own point standing
/// in for one beyond the edge.
struct Neighbours {
    std::array<int, 4> around{};
};

const std::array<Neighbours, Columns * Rows>& NeighbourTable() {
    static const auto table = [] {
        std::array<Neighbours, Columns * Rows> made;
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                made[IndexOf(column, row)].around = {IndexOf(column, row - 1), IndexOf(column, row + 1),
                                                     IndexOf(column - 1, row), IndexOf(column + 1, row)};
        return made;
    }();
    return table;
}

/// The sine and cosine of each point's lag behind the gusts, so that a frame's gust takes one sine and one cosine for
/// the whole cloth.
const std::array<Vec2, Columns * Rows>& LagTable() {
    static const auto table = [] {
        std::array<Vec2, Columns * Rows> made;
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column) {
                const float lag = Dot(GustLag, Vec2(column, row));
                made[IndexOf(column, row)] = {std::sin(lag), std::cos(lag)};
            }
        return made;
    }();
    return table;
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
    const float sine = std::sin(age);
    const float cosine = std::cos(age);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 1; column < Columns; ++column) {
            const int index = IndexOf(column, row);
            // The sine of the age less the lag.
            const Vec2 lag = LagTable()[index];
            const Vec3 push = steady + gusts * (sine * lag.y - cosine * lag.x);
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
    const auto& neighbours = NeighbourTable();
    for (size_t index = 0; index < vertices.size(); ++index) {
        const auto& [above, below, before, after] = neighbours[index].around;
        vertices[index].normal = Normalized(Cross(vertices[below].position - vertices[above].position,
                                                  vertices[after].position - vertices[before].position));
    }
    mesh->SetVertices(vertices);
}

}
