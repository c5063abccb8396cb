#include "engine/terrain/Terrain.h"

#include "engine/base/Parallel.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <thread>

namespace engine {

namespace {

/// Cells along each side of the finest piece: small enough to be left out when out of view. Pieces are gathered by
/// four into coarse branches, which far away take one draw call for a wide stretch of ground.
constexpr int PieceCells = 16;

/// The coarse stand-in of a piece takes every this many samples.
constexpr int CoarseStep = 4;

/// The painted surface has about two pixels to a metre, within these sizes.
constexpr float SurfacePixelsPerMetre = 2;
constexpr int SmallestSurface = 256;
constexpr int LargestSurface = 2048;
constexpr unsigned MostPainters = 16;

}

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Order(-1000);
    type.Field("Size", &Terrain::Size);
    type.Field("Spacing", &Terrain::Spacing);
    type.Field("Rules", &Terrain::Rules);
}

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

const HeightField& Terrain::GetHeightField() const {
    if (field.heights.empty()) {
        const float spacing = std::max(Spacing, 0.5f);
        field = {Size / -2.0f, spacing, CeilToInt(Size.x / spacing) + 1, CeilToInt(Size.y / spacing) + 1};
        field.heights.resize(static_cast<size_t>(field.columns * field.rows));
        Rules.Shape(field);
    }
    return field;
}

void Terrain::OnWake() {
    BuildSurface();
}

void Terrain::BuildSurface() {
    const HeightField& shaped = GetHeightField();
    PaintSurface();
    // The surface shows once it is painted.
    material = Material::Make(Shader::Lit);
    int pieces = 1;
    while (pieces * PieceCells < std::max(shaped.columns, shaped.rows) - 1)
        pieces *= 2;
    // Read once here, since the pieces are shaped on several threads and the pose is worked out when first read.
    meshOffset = GetTransform().Position();
    SceneObject& ground = GetWorld().CreateObject("Ground", GetTransform());
    ground.SetLayer(GetOwner().Layer());
    MeshRenderer& renderer = ground.Add<MeshRenderer>();
    renderer.SetMesh(MakeGround(pieces));
    renderer.SetMaterial(material.get());
    renderer.CastsShadow = false;
}

Mesh* Terrain::MakeBranch(int firstColumn, int firstRow, int pieces, const PieceVisit& visit) {
    const int cells = pieces * PieceCells;
    Mesh* mesh = visit({firstColumn, firstRow, cells, pieces == 1 ? 1 : CoarseStep});
    if (pieces == 1) {
        Mesh* coarse = visit({firstColumn, firstRow, cells, CoarseStep});
        if (mesh)
            mesh->Coarse = coarse;
    } else {
        const int half = cells / 2;
        for (const int row : {firstRow, firstRow + half})
            for (const int column : {firstColumn, firstColumn + half})
                if (column < field.columns - 1 && row < field.rows - 1) {
                    Mesh* part = MakeBranch(column, row, pieces / 2, visit);
                    if (mesh)
                        mesh->Parts.push_back(part);
                }
    }
    return mesh;
}

Mesh* Terrain::MakeGround(int pieces) {
    // The pieces' corners depend only on the field, so they are worked out side by side, and then made into meshes
    // here in the order of the tree.
    std::vector<Piece> wanted;
    MakeBranch(0, 0, pieces, [&](const Piece& piece) {
        wanted.push_back(piece);
        return nullptr;
    });
    // The room for the corners is taken here, so that it comes from this thread's heap, which later loads use
    // again, and not from the helpers', which would keep it once the terrain has gone.
    std::vector<Shaped> shaped(wanted.size());
    for (size_t index = 0; index < wanted.size(); ++index) {
        shaped[index].vertices.reserve(CornersOf(wanted[index]));
        shaped[index].indices.reserve(3 * TrianglesOf(wanted[index]));
    }
    ForEachSideBySide(wanted.size(), MostPainters, [&](size_t index) { ShapePiece(wanted[index], shaped[index]); });
    size_t made = 0;
    return MakeBranch(0, 0, pieces, [&](const Piece&) {
        Shaped& piece = shaped[made++];
        Mesh& mesh = *meshes.emplace_back(std::make_unique<Mesh>(std::move(piece.vertices), std::move(piece.indices)));
        mesh.IsFaceted = true;
        return &mesh;
    });
}

void Terrain::OnLateFrame() {
    FinishPainting();
}

void Terrain::OnDisabled() {
    FinishPainting();
}

void Terrain::FinishPainting() {
    if (painters.empty())
        return;
    painters.clear();
    material->texture = surface.get();
}

void Terrain::PaintSurface() {
    const Rect area = field.Area();
    const auto side = [](float metres) {
        metres *= SurfacePixelsPerMetre;
        return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(metres, 1.0f)))),
                          SmallestSurface, LargestSurface);
    };
    surface = std::make_unique<Texture>(side(area.size.x), side(area.size.y));
    // Each pixel depends only on the rules and the shaped field, so the rows are painted side by side while the rest
    // of the scene loads, and the surface shows from the end of the frame in which the terrain woke.
    std::uint8_t* const bytes = surface->EditBytes().data();
    const int count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MostPainters));
    for (int painter = 0; painter < count; ++painter)
        painters.emplace_back([this, bytes, painter, count] { PaintRows(bytes, painter, count); });
}

void Terrain::PaintRows(std::uint8_t* bytes, int first, int step) const {
    const Rect area = field.Area();
    const TerrainRules::Prepared prepared = Rules.Prepare();
    const int width = surface->Width(), height = surface->Height();
    for (int row = first; row < height; row += step)
        for (int column = 0; column < width; ++column) {
            const Vec2 share((static_cast<float>(column) + 0.5f) / static_cast<float>(width),
                             (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
            const PackedColor color = PackedColor::Of(Rules.ColorAt(field, area.min + share * area.size, prepared));
            std::uint8_t* pixel = &bytes[static_cast<size_t>((row * width + column) * 4)];
            pixel[0] = color.r, pixel[1] = color.g, pixel[2] = color.b, pixel[3] = color.a;
        }
}

std::pair<std::vector<int>, std::vector<int>> Terrain::SamplesOf(const Piece& piece) const {
    const auto [firstColumn, firstRow, cells, step] = piece;
    const int lastColumn = std::min(firstColumn + cells, field.columns - 1);
    const int lastRow = std::min(firstRow + cells, field.rows - 1);
    std::vector<int> columns, rows;
    for (int column = firstColumn; column < lastColumn; column += step)
        columns.push_back(column);
    columns.push_back(lastColumn);
    for (int row = firstRow; row < lastRow; row += step)
        rows.push_back(row);
    rows.push_back(lastRow);
    return {std::move(columns), std::move(rows)};
}

size_t Terrain::CornersOf(const Piece& piece) const {
    const auto [columns, rows] = SamplesOf(piece);
    const size_t across = columns.size() - 1, along = rows.size() - 1;
    // Two corners a sample, and two more for each skirt along the edges of the four sides.
    return 2 * (across + 1) * (along + 1) + 4 * (across + along);
}

size_t Terrain::TrianglesOf(const Piece& piece) const {
    const auto [columns, rows] = SamplesOf(piece);
    const size_t across = columns.size() - 1, along = rows.size() - 1;
    // Two a cell, and two a skirt along each edge of the four sides.
    return 2 * across * along + 4 * (across + along);
}

void Terrain::ShapePiece(const Piece& piece, Shaped& shaped) const {
    const auto [columns, rows] = SamplesOf(piece);
    const int step = piece.step;

    // The pieces are children of the terrain, which stands at its own place; the field is in world space. Each
    // triangle faces one way, for the faceted look of the rest of the world: its light is read from its last corner
    // alone (see Mesh::IsFaceted), so neighbours share their other corners, and each sample has two copies, one for
    // the last corner of each of the two triangles whose last corner it is.
    const Vec3 offset = meshOffset;
    const Rect area = field.Area();
    std::vector<Vertex>& vertices = shaped.vertices;
    std::vector<std::uint32_t>& indices = shaped.indices;
    const auto add = [&](Vec3 point, Vec3 normal) {
        vertices.push_back({point - offset, normal, (OnMap(point) - area.min) / area.size, {}});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    };
    const auto faceOf = [](Vec3 a, Vec3 b, Vec3 c) { return Normalized(glm::cross(b - a, c - a)); };
    const size_t across = columns.size(), along = rows.size();
    const auto sample = [&](size_t column, size_t row) { return field.Point(columns[column], rows[row]); };
    // First the copies that lead the first triangle of the cell to their north-east, then the others.
    std::vector<std::uint32_t> leading(across * along), trailing(across * along);
    for (size_t row = 0; row < along; ++row)
        for (size_t column = 0; column < across; ++column) {
            const Vec3 point = sample(column, row);
            const bool leads = column + 1 < across && row + 1 < along;
            leading[row * across + column] =
                add(point, leads ? faceOf(point, sample(column, row + 1), sample(column + 1, row)) : Vec3(0, 1, 0));
            if (column > 0 && row > 0)
                trailing[row * across + column] =
                    add(point, faceOf(sample(column, row - 1), sample(column - 1, row), point));
        }
    for (size_t row = 0; row + 1 < along; ++row)
        for (size_t column = 0; column + 1 < across; ++column) {
            const std::uint32_t southWest = leading[row * across + column];
            const std::uint32_t southEast = leading[row * across + column + 1];
            const std::uint32_t northWest = leading[(row + 1) * across + column];
            const std::uint32_t northEast = trailing[(row + 1) * across + column + 1];
            // Split as the height field splits its cells, from (column + 1, row) to (column, row + 1); the first
            // triangle is turned so that its south-west corner comes last.
            indices.insert(indices.end(), {northWest, southEast, southWest, southEast, northWest, northEast});
        }

    // A skirt hangs from each border edge, so that no gap opens where a piece meets a coarser neighbour. Its two
    // triangles end at its two lower corners.
    const float skirt = field.spacing * static_cast<float>(step);
    const auto addSkirt = [&](size_t fromColumn, size_t fromRow, size_t toColumn, size_t toRow) {
        const Vec3 from = sample(fromColumn, fromRow), to = sample(toColumn, toRow);
        const Vec3 drop(0, -skirt, 0);
        const Vec3 normal = faceOf(from, to, from + drop);
        const std::uint32_t top = leading[fromRow * across + fromColumn], end = leading[toRow * across + toColumn];
        const std::uint32_t fromBottom = add(from + drop, normal), toBottom = add(to + drop, normal);
        indices.insert(indices.end(), {top, end, fromBottom, fromBottom, end, toBottom});
    };
    // Each faces outwards, which is the side that shows where the neighbour's edge lies lower.
    for (size_t index = 0; index + 1 < across; ++index) {
        addSkirt(index, 0, index + 1, 0);
        addSkirt(index + 1, along - 1, index, along - 1);
    }
    for (size_t index = 0; index + 1 < along; ++index) {
        addSkirt(0, index + 1, 0, index);
        addSkirt(across - 1, index, across - 1, index + 1);
    }
}

}
