/*
 * Turns a collider's description into Bullet geometry, places it, and answers how far a point is
 * from it. `BuildShape` has to succeed first, because `SetPose` measures the geometry it leaves
 * behind. `SetPose` in turn stores the pose and world bounds that `DistanceTo` and `DepthOf` read,
 * so their answers are as old as the last call to it.
 */
#include "engine/physics/backend/ColliderProxy.h"

#include "engine/physics/backend/TerrainRays.h"
#include "engine/scene/Transform.h"
#include "engine/terrain/HeightField.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// Keeps a flat or zero-scaled collider from losing its thickness: extents of (2, 0, 3) become (2,
// 0.02, 3).
constexpr float SmallestExtent = 0.02f;

// Each point is added without refreshing the bounds, so they have to be computed once at the end.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& corners) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& corner : corners)
        hull->addPoint(ToBullet(corner), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

// Bullet's mesh shape only refers to its triangles, so the proxy owns them for as long as the
// shape lives. Corners left over after the last whole triangle are ignored: 7 corners give 2
// triangles.
std::unique_ptr<btCollisionShape> MakeMesh(ColliderProxy& proxy) {
    const std::vector<Vec3>& corners = proxy.shape.corners;
    proxy.triangles = std::make_unique<btTriangleMesh>();
    for (size_t first = 0; first + 2 < corners.size(); first += 3)
        proxy.triangles->addTriangle(ToBullet(corners[first]), ToBullet(corners[first + 1]),
                                     ToBullet(corners[first + 2]));
    return std::make_unique<btBvhTriangleMeshShape>(proxy.triangles.get(), true);
}

// The shape reads the heights in place, so the field must outlive it. This also replaces the
// offset that `BuildShape` set from the collider's centre, and so must run after that.
std::unique_ptr<btCollisionShape> MakeTerrain(ColliderProxy& proxy) {
    const HeightField& field = *proxy.shape.heights;
    const Bounds bounds = field.GetBounds();
    constexpr int UpAxis = 1;
    auto terrain = std::make_unique<btHeightfieldTerrainShape>(field.columns, field.rows, field.heights.data(),
                                                               bounds.Min().y, bounds.Max().y, UpAxis, false);
    terrain->setLocalScaling({field.spacing, 1, field.spacing});
    // Bullet puts the shape's origin in the middle of its bounds.
    proxy.offset = bounds.center;
    proxy.terrainRays = std::make_unique<TerrainRays>(*terrain, field.columns, field.rows);
    return terrain;
}

std::unique_ptr<btCollisionShape> MakeGeometry(ColliderProxy& proxy) {
    const Vec3 extents = proxy.shape.extents;
    switch (proxy.shape.kind) {
    case Shape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(extents));
    case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(extents.x);
    // Bullet wants the distance between the centres of the caps, while `extents.y` is half the
    // whole height: radius 0.5 and half height 1 give 2 * (1 - 0.5) = 1.
    case Shape::Kind::Capsule: return std::make_unique<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
    case Shape::Kind::Hull: return MakeHull(proxy.shape.corners);
    case Shape::Kind::Triangles: return MakeMesh(proxy);
    case Shape::Kind::Terrain: return MakeTerrain(proxy);
    case Shape::Kind::None: break;
    }
    return nullptr;
}

}

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider), reference(collider) {}

ColliderProxy::~ColliderProxy() = default;

ColliderProxy* ColliderProxy::Of(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
}

bool ColliderProxy::BuildShape() {
    scale = collider.GetTransform().WorldScale();
    offset = collider.Center() * scale;
    shape = collider.MakeShape(scale);
    shape.extents = glm::max(glm::abs(shape.extents), SmallestExtent);
    // The ray caster refers to the old terrain shape, and rays go to it whenever it is set,
    // whatever the new kind is.
    terrainRays.reset();
    geometry = MakeGeometry(*this);
    if (!geometry)
        return false;
    geometry->setUserPointer(this);
    object.setCollisionShape(geometry.get());
    return true;
}

// A terrain lies where its field's bounds say, whatever its transform. For the others the offset
// is already scaled, so it is only rotated here.
btTransform ColliderProxy::WorldPose() const {
    if (shape.kind == Shape::Kind::Terrain)
        return ToBullet(offset, Quat());
    const Transform& transform = collider.GetTransform();
    return ToBullet(transform.Position() + transform.Rotation() * offset, transform.Rotation());
}

btTransform ColliderProxy::PoseUnder(const Transform& ancestor) const {
    // Local poses alone, so that the answer is exactly the same while only the ancestor moves.
    Vec3 position;
    Quat rotation;
    for (const Transform* link = &collider.GetTransform(); link && link != &ancestor; link = link->Parent().Get()) {
        // Climbs from the collider outwards: local x of 1 under a parent at x 3 with scale 2 gives
        // 3 + 1 * 2 = 5. The ancestor's own scale is applied after the loop.
        position = link->LocalPosition() + link->LocalRotation() * (position * link->LocalScale());
        rotation = link->LocalRotation() * rotation;
    }
    return ToBullet(position * ancestor.WorldScale() + rotation * offset, rotation);
}

void ColliderProxy::SetPose(const btTransform& value) {
    object.setWorldTransform(value);
    geometry->getAabb(value, min, max);
}

float ColliderProxy::DistanceTo(const btVector3& point) const {
    const Vec3 local = FromBullet(Pose().invXform(point));
    switch (shape.kind) {
    case Shape::Kind::Box: return Length(glm::max(glm::abs(local) - shape.extents, 0.0f));
    case Shape::Kind::Sphere:
    case Shape::Kind::Capsule: {
        // Half the segment between the cap centres. With radius 0.5 and half height 1 it is 0.5,
        // so a point at y 3 on the axis is 2.5 - 0.5 = 2 away.
        const float halfAxis = shape.extents.y - Radius();
        return std::max(Distance(local, Vec3(0, Clamp(local.y, -halfAxis, halfAxis), 0)) - Radius(), 0.0f);
    }
    default: return Distance(FromBullet(point), glm::clamp(FromBullet(point), FromBullet(min), FromBullet(max)));
    }
}

// For terrains only, since it reads the height field. Ground at 5 gives a point at y 3 a depth of
// 2, and one at y 7 a depth of -2.
std::optional<float> ColliderProxy::DepthOf(const btVector3& point) const {
    if (point.x() < min.x() || point.x() > max.x() || point.z() < min.z() || point.z() > max.z())
        return std::nullopt;
    return shape.heights->HeightAt({point.x(), point.z()}) - point.y();
}

}
