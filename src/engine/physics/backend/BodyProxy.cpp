/*
 * Keeps a Bullet rigid body and a Body component's transform in step, in both directions. Bullet
 * places a body by its centre of mass and the transform by the object's origin, so poses are
 * shifted by centerOfMass on the way in and out. BeginStep saves the pose that ShowAt blends from,
 * and ShowAt remembers what it wrote, so that ReadTransform can tell a move by other code from its
 * own.
 */
#include "engine/physics/backend/BodyProxy.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bullet takes a mass of zero for a static body, so a dynamic one is kept above it.
constexpr float SmallestMass = 0.001f;

}

BodyProxy::BodyProxy(Body& component) : component(component) {
    rigid.setUserPointer(this);
    // Without this flag Bullet would put the world's gravity over the one set in Rebuild when the
    // body is added.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setMassProps(std::max(component.Mass, SmallestMass), {1, 1, 1});
    JumpToTransform();
}

btTransform BodyProxy::Pose() const {
    const btTransform& pose = rigid.getWorldTransform();
    return btTransform(pose.getBasis(), pose * ToBullet(-centerOfMass));
}

void BodyProxy::SetPosition(Vec3 position) {
    btTransform& pose = rigid.getWorldTransform();
    pose.setOrigin(ToBullet(position) + pose.getBasis() * ToBullet(centerOfMass));
}

void BodyProxy::Rebuild() {
    needsRebuild = false;
    // The origin is read under the old centre of mass and put back under the new one, so the
    // object stays in place.
    const Vec3 position = Position();
    centerOfMass = component.CenterOfMass;
    SetPosition(position);

    DropShape();
    layers = meets = {};
    for (ColliderProxy* solid : solids) {
        compound.addChildShape(ToBullet(-centerOfMass, Quat()) * solid->inBody, solid->geometry.get());
        layers = layers | LayerMask::Of(solid->layer);
        meets = meets | solid->meets;
    }

    btVector3 min;
    btVector3 max;
    compound.getAabb(btTransform::getIdentity(), min, max);
    const Vec3 size = glm::max(FromBullet(max - min), leastSize);
    const float mass = component.IsKinematic() ? 0 : std::max(component.Mass, SmallestMass);
    // The inertia of a solid box: size (2, 1, 4) and mass 12 give (17, 20, 5).
    rigid.setMassProps(mass, ToBullet((SquaredLength(size) - size * size) * (mass / 12)));
    rigid.updateInertiaTensor();
    rigid.setCollisionFlags(component.IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setAngularFactor(component.KeepsUpright ? 0 : 1);
    rigid.setDamping(component.LinearDamping, component.AngularDamping);
    rigid.setFriction(component.Friction);
    rigid.setGravity({0, component.UsesGravity() ? -GravityAcceleration : 0, 0});
}

void BodyProxy::DropShape() {
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Removing children does not shrink the compound's bounds, and adding only grows them, so old
    // extents would linger.
    compound.recalculateLocalAabb();
}

void BodyProxy::ReadTransform() {
    const Transform& transform = component.GetTransform();
    if (fresh)
        return JumpToTransform();
    if (component.IsKinematic())
        return rigid.setWorldTransform(ToBullet(transform.Position(), transform.Rotation()) *
                                       ToBullet(centerOfMass, Quat()));

    // Rotation comes first, since SetPosition turns the centre of mass by the current basis. Each
    // part is taken over only if it changed, so turning an object leaves its simulated position
    // alone.
    if (transform.LocalRotation() != shownRotation) {
        lastRotation = transform.Rotation();
        SetPose(Position(), lastRotation);
    }
    if (transform.LocalPosition() != shownPosition) {
        lastPosition = transform.Position();
        SetPosition(lastPosition);
    }
    RememberTransform();
}

void BodyProxy::JumpToTransform() {
    lastPosition = component.GetTransform().Position();
    lastRotation = component.GetTransform().Rotation();
    SetPose(lastPosition, lastRotation);
    RememberTransform();
}

void BodyProxy::ShowAt(float blend) {
    Transform& transform = component.GetTransform();
    transform.SetPosition(Lerp(lastPosition, Position(), blend));
    if (!component.KeepsUpright && !component.Swept)
        transform.SetRotation(Lerp(lastRotation, FromBullet(rigid.getOrientation()), blend));
    RememberTransform();
}

void BodyProxy::BeginStep() {
    lastPosition = Position();
    lastRotation = FromBullet(rigid.getOrientation());
    contacts.swap(lastContacts);
    contacts.clear();
    touching.clear();
}

void BodyProxy::FollowColliders() {
    // One index serves both lists, because Rebuild adds the child shapes in the order of solids.
    for (int index = 0; index < std::ssize(solids); ++index) {
        ColliderProxy& solid = *solids[index];
        const btTransform pose = solid.PoseUnder(component.GetTransform());
        if (pose == solid.inBody)
            continue;
        solid.inBody = pose;
        compound.updateChildTransform(index, ToBullet(-centerOfMass, Quat()) * pose);
    }
}

ColliderProxy& BodyProxy::SolidNear(const btVector3& point) const {
    return **std::ranges::min_element(solids, {}, [&](const ColliderProxy* solid) { return solid->DistanceTo(point); });
}

void BodyProxy::SetPose(Vec3 position, Quat rotation) {
    const btTransform pose = ToBullet(position + rotation * centerOfMass, rotation);
    rigid.setWorldTransform(pose);
    // Setting this pose too keeps Bullet from reading a jump as motion.
    rigid.setInterpolationWorldTransform(pose);
    rigid.updateInertiaTensor();
}

void BodyProxy::RememberTransform() {
    shownPosition = component.GetTransform().LocalPosition();
    shownRotation = component.GetTransform().LocalRotation();
}

}
