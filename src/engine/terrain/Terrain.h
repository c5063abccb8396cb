#pragma once

#include "engine/scene/Component.h"
#include "engine/terrain/HeightField.h"
#include "engine/terrain/TerrainRules.h"

#include <functional>
#include <thread>

namespace engine {

class Material;
struct Vertex;
class Mesh;
class Texture;

/// The ground of a scene, shaped and painted by rules, and drawn in square pieces that each stand in a coarser
/// mesh from afar, and that far away are drawn together. It lies in world space, wherever its object is.
class Terrain : public Component {
public:
    /// The extent along x and z, centred on the origin.
    Vec2 Size{256};

    /// The distance between samples of the height field.
    float Spacing = 4;

    TerrainRules Rules;

    static void Describe(TypeBuilder<Terrain>& type);

    Terrain();
    ~Terrain() override;

    /// Worked out at the first call, so others may ask before the terrain has woken. It then never changes.
    const HeightField& GetHeightField() const;

    /// The height of the ground at a point's x and z.
    float HeightAt(Vec3 point) const { return GetHeightField().HeightAt(OnMap(point)); }

    /// The ground's colour at a point, for things that stand on it and take its tint.
    Color ColorAt(Vec3 point) const { return Rules.ColorAt(GetHeightField(), OnMap(point)); }

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void BuildSurface();
    /// Starts painting the surface; FinishPainting waits until it is done.
    void PaintSurface();
    void PaintRows(std::uint8_t* bytes, int first, int step) const;
    void FinishPainting();
    /// A piece of ground: its first column and row, its cells along each side, and the step between its samples.
    struct Piece {
        int firstColumn = 0, firstRow = 0, cells = 0, step = 1;
    };
    /// The corners and triangles of a piece.
    struct Shaped {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    using PieceVisit = std::function<Mesh*(const Piece&)>;

    /// The ground's tree of meshes, of so many of the finest pieces along each side.
    Mesh* MakeGround(int pieces);
    /// The coarse mesh of so many pieces along each side, with its four quarters as parts; a single piece is fine,
    /// with a coarse stand-in. `visit` gives the mesh of each piece, in the same order every time.
    Mesh* MakeBranch(int firstColumn, int firstRow, int pieces, const PieceVisit& visit);
    /// The columns and rows of the field that a piece samples.
    std::pair<std::vector<int>, std::vector<int>> SamplesOf(const Piece& piece) const;
    size_t CornersOf(const Piece& piece) const;
    size_t TrianglesOf(const Piece& piece) const;
    /// Fills in a piece's corners and triangles; works on any thread.
    void ShapePiece(const Piece& piece, Shaped& shaped) const;

    mutable HeightField field;
    /// Where the terrain stands, which its pieces' vertices are given from.
    Vec3 meshOffset{0};
    std::unique_ptr<Texture> surface;
    std::unique_ptr<Material> material;
    std::vector<std::unique_ptr<Mesh>> meshes;
    /// Last, so that they stop before what they paint goes.
    std::vector<std::jthread> painters;
};

}
