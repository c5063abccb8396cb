#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/backend/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

/// What the simulation keeps for one Body: the rigid body, its colliders, and the poses that the transform is
/// shown between.
class BodyProxy {
public:
    explicit BodyProxy(Body& component);

    /// The pose of the object, whose origin need not be the centre of mass.
    btTransform Pose() const;
    Vec3 Position() const { return FromBullet(Pose().getOrigin()); }
    void SetPosition(Vec3 position);

    bool IsDynamic() const { return !component.IsKinematic() && !component.Swept; }

    /// Gives the rigid body its shape, mass and kind anew. It must be out of Bullet's world meanwhile.
    void Rebuild();
    void DropShape();

    /// Takes over what others did to the transform since the body last wrote it.
    void ReadTransform();

    /// Makes the transform's whole pose the body's, with no way between the old one and the new.
    void JumpToTransform();

    /// Writes the pose at a fraction of the last step to the transform.
    void ShowAt(float blend);
    void BeginStep();

    /// Follows colliders that were moved within the body.
    void FollowColliders();

    /// The solid collider nearest to a point.
    ColliderProxy& SolidNear(const btVector3& point) const;

    Body& component;
    btCompoundShape compound{false};
    btRigidBody rigid{1, nullptr, &compound};
    std::vector<ColliderProxy*> solids;
    LayerMask layers;
    LayerMask meets;

    /// A vehicle's or a walker's own step, which runs before each step of a dynamic body.
    std::function<void()> drive;

    /// The body turns no more easily than a solid box of this size.
    Vec3 leastSize{1};

    /// Set while wheels or legs keep the body clear of the terrain, which spares it the costly test against that.
    bool carried = false;

    bool inWorld = false;
    bool needsRebuild = true;

    /// True until the first step after it was enabled or put somewhere.
    bool fresh = true;

    /// For a shell: where its last sweep ended.
    Vec3 sweptTo;

    std::vector<Ref<Collider>> touching;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> contacts;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> lastContacts;

private:
    void SetPose(Vec3 position, Quat rotation);
    void RememberTransform();

    Vec3 centerOfMass;
    Vec3 lastPosition;
    Quat lastRotation;
    Vec3 shownPosition;
    Quat shownRotation;
};

}
