#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/backend/Convert.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

class btTriangleMesh;
struct btDbvtNode;

namespace engine {

class TerrainRays;

/// What the simulation keeps for one collider: its shape and where that is.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();

    /// The proxy of a collider's own shape; null for a body's compound.
    static ColliderProxy* Of(const btCollisionShape& shape);

    /// Makes the shape anew at the object's present scale; false when the collider has none.
    bool BuildShape();

    /// The shape's pose by the transforms, in the world or relative to an ancestor's unscaled pose.
    btTransform WorldPose() const;
    btTransform PoseUnder(const Transform& ancestor) const;

    void SetPose(const btTransform& value);
    const btTransform& Pose() const { return object.getWorldTransform(); }

    bool IsConvex() const { return shape.kind != Shape::Kind::Triangles && shape.kind != Shape::Kind::Terrain; }
    float Radius() const { return shape.extents.x; }

    /// How far a point is from the shape; 0 inside it. Hulls and meshes count as their bounds.
    float DistanceTo(const btVector3& point) const;

    /// For a terrain, how far a point lies under it: negative above it, and nothing beyond its edge.
    std::optional<float> DepthOf(const btVector3& point) const;

    Collider& collider;
    Ref<Collider> reference;

    /// Counts up with each collider that enters the simulation, and gives every list of them its order.
    std::uint64_t serial = 0;

    Shape shape;
    Vec3 scale;
    Vec3 offset;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    /// For a terrain, the quicker way that rays are cast at it.
    std::unique_ptr<TerrainRays> terrainRays;
    btCollisionObject object;
    btVector3 min;
    btVector3 max;

    int layer = 0;
    LayerMask meets;
    bool isTrigger = false;
    bool pending = false;
    bool present = false;
    std::uint32_t version = 0;

    /// The place in the simulation's list of scenery.
    size_t slot = 0;
    btDbvtNode* leaf = nullptr;
    class BodyProxy* body = nullptr;
    btTransform inBody;

    /// For a trigger: what is inside it, and the serial of each.
    std::vector<Ref<Collider>> inside;
    std::vector<std::uint64_t> insideSerials;
};

}
