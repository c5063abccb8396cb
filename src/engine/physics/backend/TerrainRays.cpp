#include "engine/physics/backend/TerrainRays.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace engine {

namespace {

/// Cells along each side of a patch, whose highest point is kept.
constexpr int PatchCells = 8;

/// How much higher than a patch a ray must pass for its cells to be left out: room for the slack that Bullet's test
/// allows at a triangle's edges.
constexpr float Headroom = 0.05f;

/// A piece of the ray that begins this much past the nearest hit so far cannot give a nearer one.
constexpr float FractionSlack = 1e-4f;

constexpr float Nowhere = std::numeric_limits<float>::lowest();

/// Bullet's walk of a height field leaves out rays shorter than this, and walks those that are shorter across it
/// as upright, in the one cell where they begin; a line that never crosses an edge has this far to go.
constexpr btScalar LeastLength = 0.0001f;
constexpr btScalar Unreached = 9999999;

/// Hands each hit on to the result as Bullet's own test of a ray at a height field does.
struct Reporter : btTriangleRaycastCallback {
    Reporter(const btVector3& from, const btVector3& to, btCollisionWorld::ClosestRayResultCallback& result,
             const btCollisionObject& object, const btMatrix3x3& turn)
        : btTriangleRaycastCallback(from, to, result.m_flags), result(result), object(object), turn(turn) {
        m_hitFraction = result.m_closestHitFraction;
    }

    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
        btCollisionWorld::LocalShapeInfo where{part, triangle};
        btCollisionWorld::LocalRayResult hit(&object, &where, turn * normal, fraction);
        return result.addSingleResult(hit, true);
    }

    btCollisionWorld::ClosestRayResultCallback& result;
    const btCollisionObject& object;
    btMatrix3x3 turn;
};

}

TerrainRays::TerrainRays(const btHeightfieldTerrainShape& shape, int columns, int rows)
    : shape(shape), columns(columns), rows(rows),
      middle(btScalar(0.5) * btScalar(columns - 1), 0, btScalar(0.5) * btScalar(rows - 1)) {
    btVector3 next;
    shape.getVertex(0, 0, corner);
    shape.getVertex(std::min(1, columns - 1), 0, next);
    spacing = std::max(next.x() - corner.x(), std::numeric_limits<float>::min());
    patchColumns = std::max(1, (columns - 2) / PatchCells + 1);
    patchRows = std::max(1, (rows - 2) / PatchCells + 1);
    tops.assign(static_cast<size_t>(patchColumns) * static_cast<size_t>(patchRows), Nowhere);
    points.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            btVector3& vertex = points[static_cast<size_t>(z * columns + x)];
            shape.getVertex(x, z, vertex);
            // A vertex on a patch's edge belongs to the cells on both sides of it.
            for (const int patchZ : {z / PatchCells, (z - 1) / PatchCells})
                for (const int patchX : {x / PatchCells, (x - 1) / PatchCells})
                    if (patchX >= 0 && patchZ >= 0 && patchX < patchColumns && patchZ < patchRows) {
                        float& top = tops[static_cast<size_t>(patchZ * patchColumns + patchX)];
                        top = std::max(top, vertex.y());
                    }
        }
    }
}

float TerrainRays::TopOf(int patchX, int patchZ) const {
    if (patchX < 0 || patchZ < 0 || patchX >= patchColumns || patchZ >= patchRows)
        return Nowhere;
    return tops[static_cast<size_t>(patchZ * patchColumns + patchX)];
}

float TerrainRays::TopAround(const btVector3& a, const btVector3& b) const {
    const auto patch = [&](float place, float origin) {
        return static_cast<int>(std::floor((place - origin) / spacing / PatchCells));
    };
    const int firstX = patch(std::min(a.x(), b.x()) - spacing, corner.x());
    const int lastX = patch(std::max(a.x(), b.x()) + spacing, corner.x());
    const int firstZ = patch(std::min(a.z(), b.z()) - spacing, corner.z());
    const int lastZ = patch(std::max(a.z(), b.z()) + spacing, corner.z());
    float top = Nowhere;
    for (int patchZ = firstZ; patchZ <= lastZ; ++patchZ)
        for (int patchX = firstX; patchX <= lastX; ++patchX)
            top = std::max(top, TopOf(patchX, patchZ));
    return top;
}

void TerrainRays::Cell(btTriangleCallback& reporter, int x, int z) const {
    if (x < 0 || z < 0 || x >= columns - 1 || z >= rows - 1)
        return;
    const btVector3* near = &points[static_cast<size_t>(z * columns + x)];
    const btVector3* far = near + columns;
    // The two triangles of a cell, their corners in the order of Bullet's own walk.
    btVector3 triangle[3] = {near[0], far[0], near[1]};
    reporter.processTriangle(triangle, 2 * x, z);
    triangle[0] = near[1];
    triangle[1] = far[0];
    triangle[2] = far[1];
    reporter.processTriangle(triangle, 2 * x + 1, z);
}

void TerrainRays::Walk(btTriangleCallback& reporter, const btVector3& a, const btVector3& b) const {
    // The cells in the order and with the arithmetic of Bullet's own walk, so that a ray along a cell's edge or
    // through its corner meets the same triangles first: from the cell where the line begins, into the next cell
    // along x or z, whichever edge it reaches first.
    const btVector3 from = a / shape.getLocalScaling() + middle;
    const btVector3 to = b / shape.getLocalScaling() + middle;
    if (from.distance(to) < LeastLength)
        return;
    btScalar alongX = to.x() - from.x();
    btScalar alongZ = to.z() - from.z();
    const btScalar flat = btSqrt(alongX * alongX + alongZ * alongZ);
    if (flat < LeastLength) {
        alongX = 0;
        alongZ = 0;
    } else {
        alongX /= flat;
        alongZ /= flat;
    }
    const int stepX = alongX > 0 ? 1 : alongX < 0 ? -1 : 0;
    const int stepZ = alongZ > 0 ? 1 : alongZ < 0 ? -1 : 0;
    const btScalar deltaX = stepX != 0 ? 1.f / btFabs(alongX) : Unreached;
    const btScalar deltaZ = stepZ != 0 ? 1.f / btFabs(alongZ) : Unreached;
    const auto firstCross = [](int step, btScalar place, btScalar delta) {
        return step == 0  ? Unreached
               : step > 0 ? (std::ceil(place) - place) * delta
                          : (place - std::floor(place)) * delta;
    };
    btScalar crossX = firstCross(stepX, from.x(), deltaX);
    btScalar crossZ = firstCross(stepZ, from.z(), deltaZ);
    int x = static_cast<int>(std::floor(from.x()));
    int z = static_cast<int>(std::floor(from.z()));
    // A line that begins on an edge and heads back begins in the cell behind it.
    if (crossX == 0) {
        crossX += deltaX;
        if (stepX < 0)
            --x;
    }
    if (crossZ == 0) {
        crossZ += deltaZ;
        if (stepZ < 0)
            --z;
    }
    for (;;) {
        const int cellX = x;
        const int cellZ = z;
        btScalar reached = 0;
        if (crossX < crossZ) {
            x += stepX;
            reached = crossX;
            crossX += deltaX;
        } else {
            z += stepZ;
            reached = crossZ;
            crossZ += deltaZ;
        }
        Cell(reporter, cellX, cellZ);
        if (!(reached <= flat))
            return;
    }
}

void TerrainRays::Cast(const btTransform& pose, const btCollisionObject& object, const btVector3& from,
                       const btVector3& to, btCollisionWorld::ClosestRayResultCallback& result) const {
    const btTransform toShape = pose.inverse();
    const btVector3 start = toShape * from;
    const btVector3 end = toShape * to;
    Reporter reporter(start, end, result, object, pose.getBasis());

    // The ray in pieces no longer than a patch across, each walked when it may reach the cells below it, and so are
    // its neighbours, for the rounding of where a walk begins and ends.
    const float across = std::hypot(end.x() - start.x(), end.z() - start.z());
    const int pieces = std::max(1, static_cast<int>(std::ceil(across / (spacing * PatchCells))));
    const auto at = [&](int piece) {
        return piece == 0 ? start : piece == pieces ? end : start.lerp(end, static_cast<float>(piece) / pieces);
    };
    // Most rays are short enough for the flags on the stack; a ray across the whole map takes them from the heap.
    std::array<bool, 64> nearReaches{};
    std::unique_ptr<bool[]> farReaches;
    bool* reaches = nearReaches.data();
    if (static_cast<size_t>(pieces) + 2 > nearReaches.size())
        reaches = (farReaches = std::make_unique<bool[]>(static_cast<size_t>(pieces) + 2)).get();
    for (int piece = 0; piece < pieces; ++piece) {
        const btVector3 a = at(piece);
        const btVector3 b = at(piece + 1);
        reaches[static_cast<size_t>(piece) + 1] = std::min(a.y(), b.y()) <= TopAround(a, b) + Headroom;
    }
    const auto walked = [&](int piece) {
        const auto index = static_cast<size_t>(piece) + 1;
        return reaches[index - 1] || reaches[index] || reaches[index + 1];
    };
    for (int piece = 0; piece < pieces;) {
        if (static_cast<float>(piece) / pieces > reporter.m_hitFraction + FractionSlack)
            return;
        if (!walked(piece)) {
            ++piece;
            continue;
        }
        int last = piece;
        while (last + 1 < pieces && walked(last + 1) &&
               static_cast<float>(last + 1) / pieces <= reporter.m_hitFraction + FractionSlack)
            ++last;
        Walk(reporter, at(piece), at(last + 1));
        piece = last + 1;
    }
}

}
