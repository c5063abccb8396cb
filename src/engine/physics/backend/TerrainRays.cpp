#include "engine/physics/backend/TerrainRays.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

TerrainRays::TerrainRays(const btHeightfieldTerrainShape& shape, int columns, int rows) : shape(shape) {
    btVector3 next;
    shape.getVertex(0, 0, corner);
    shape.getVertex(std::min(1, columns - 1), 0, next);
    spacing = std::max(next.x() - corner.x(), std::numeric_limits<float>::min());
    patchColumns = std::max(1, (columns - 2) / PatchCells + 1);
    patchRows = std::max(1, (rows - 2) / PatchCells + 1);
    tops.assign(static_cast<size_t>(patchColumns) * static_cast<size_t>(patchRows), Nowhere);
    btVector3 vertex;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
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
    std::vector<bool> reaches(static_cast<size_t>(pieces) + 2, false);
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
        shape.performRaycast(&reporter, at(piece), at(last + 1));
        piece = last + 1;
    }
}

}
