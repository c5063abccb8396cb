#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <vector>

class btHeightfieldTerrainShape;

namespace engine {

/// Casts rays at a height field as Bullet does, with the same hit, but walks its cells only where the ray can reach
/// down to them. A sight line runs a hundred metres over the land and above most of it; Bullet tests two triangles in
/// every cell that the line passes over, and this skips the stretches that pass over patches of cells that all lie
/// lower than the line there. Where it walks, it takes each cell's corners from a copy of the shape's vertices, made
/// once, rather than asking the shape for six of them a cell, and splits cells as a shape with the default layout
/// does (no flipped or alternating diagonals).
class TerrainRays {
public:
    /// For a shape of so many vertices along x and along z.
    TerrainRays(const btHeightfieldTerrainShape& shape, int columns, int rows);

    /// Casts from `from` to `to` in the world at the shape, posed at `pose`, into `result` as
    /// `btCollisionWorld::rayTestSingle` would: a hit nearer than its closest fraction replaces what it holds.
    void Cast(const btTransform& pose, const btCollisionObject& object, const btVector3& from, const btVector3& to,
              btCollisionWorld::ClosestRayResultCallback& result) const;

private:
    /// The highest point of a patch of cells, or lower than any ray where the patch lies beyond the field.
    float TopOf(int patchX, int patchZ) const;
    /// The highest of the patches that hold the cells of the box in the shape's space between the two points, and
    /// their neighbours.
    float TopAround(const btVector3& a, const btVector3& b) const;

    /// Tests the ray at the two triangles of the cell whose first corner is at the column and row.
    void Cell(btTriangleCallback& reporter, int x, int z) const;
    /// Walks the cells under the ray from a to b, in the shape's space, in order.
    void Walk(btTriangleCallback& reporter, const btVector3& a, const btVector3& b) const;

    const btHeightfieldTerrainShape& shape;
    int columns = 0;
    int rows = 0;
    /// Where the shape's middle lies on its grid, in cells.
    btVector3 middle;
    /// The shape's vertices, row by row, as it gives them.
    btAlignedObjectArray<btVector3> points;
    /// The shape's first vertex, and the distance from one vertex to the next along x and z.
    btVector3 corner;
    float spacing = 1;
    int patchColumns = 0;
    int patchRows = 0;
    std::vector<float> tops;
};

}
