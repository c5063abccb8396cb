/*
 * Turns a collider into a list of triangles. Terrain is read from Bullet, shapes with corners of
 * their own are copied, and the rest become prisms; all are built in the collider's space and then
 * moved by its pose.
 */
#include "engine/physics/backend/Surfaces.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

namespace engine {

namespace {

constexpr int RoundSides = 8;

/// An upright prism whose sides touch the box of these half-sizes.
void AppendPrism(Vec3 extents, int sides, std::vector<Vec3>& corners) {
    const float step = 2 * Pi / static_cast<float>(sides);
    // The half step and the division make the sides, not the corners, touch the box. With 4 sides
    // the first angle is 45 degrees, and 0.707 / 0.707 gives exactly the box's corner; with 8 the
    // corners lie about 1.08 out.
    const auto foot = [&](int side) {
        const float angle = (static_cast<float>(side) + 0.5f) * step;
        return Vec3(std::sin(angle), 0, std::cos(angle)) * extents / std::cos(step / 2);
    };
    const Vec3 up(0, extents.y, 0);
    for (int side = 0; side < sides; ++side) {
        const Vec3 a = foot(side);
        const Vec3 b = foot(side + 1);
        // The lower triangle runs the other way round, so that it faces down.
        corners.insert(corners.end(), {up, a + up, b + up, -up, b - up, a - up});
        corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
    }
}

void AppendTerrain(const btConcaveShape& terrain, std::vector<Vec3>& corners) {
    struct Collector : btTriangleCallback {
        void processTriangle(btVector3* triangle, int, int) override {
            // Swaps the last two corners of a triangle that faces down, so all of the terrain
            // faces up.
            const bool facesUp = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]).y() > 0;
            for (const int corner : {0, facesUp ? 1 : 2, facesUp ? 2 : 1})
                corners->push_back(FromBullet(triangle[corner]));
        }

        std::vector<Vec3>* corners = nullptr;
    } collector;
    collector.corners = &corners;
    btVector3 min;
    btVector3 max;
    terrain.getAabb(btTransform::getIdentity(), min, max);
    terrain.processAllTriangles(&collector, min, max);
}

}

void AppendSurface(const ColliderProxy& proxy, std::vector<Vec3>& corners) {
    const size_t first = corners.size();
    const Shape& shape = proxy.shape;
    if (shape.kind == Shape::Kind::Terrain)
        AppendTerrain(static_cast<const btConcaveShape&>(*proxy.geometry), corners);
    else if (shape.corners.empty())
        AppendPrism(shape.extents, shape.kind == Shape::Kind::Box ? 4 : RoundSides, corners);
    else
        corners.insert(corners.end(), shape.corners.begin(), shape.corners.end());
    // Starts at the first new corner, as those already in the list are in world space.
    for (size_t index = first; index < corners.size(); ++index)
        corners[index] = FromBullet(proxy.Pose() * ToBullet(corners[index]));
}

}
