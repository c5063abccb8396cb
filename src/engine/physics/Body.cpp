/*
 * Passes a body's settings, velocities and impulses on to its BodyProxy, which holds the Bullet
 * rigid body. The proxy is made on first use, so motion can be set before the body is enabled.
 * Enabling and disabling add it to the simulation and remove it, and reshape the colliders below.
 */
#include "engine/physics/Body.h"

#include "engine/physics/backend/Simulation.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// One bad number would spread to everything that the body touches.
btVector3 Checked(Vec3 vector) {
    // One test covers all three, since an infinity or NaN survives the sum: even infinity less
    // infinity is NaN.
    if (!std::isfinite(vector.x + vector.y + vector.z))
        throw std::domain_error("a velocity or a force must be finite");
    return ToBullet(vector);
}

}

// Defined here, as is the destructor, because the unique_ptr needs the complete BodyProxy, which
// the header only declares.
Body::Body() = default;

Body::~Body() = default;

void Body::Describe(TypeBuilder<Body>& type) {
    type.Order(-810);
    type.Field("Mass", &Body::Mass);
    type.Field("CenterOfMass", &Body::CenterOfMass);
    type.Field("LinearDamping", &Body::LinearDamping);
    type.Field("AngularDamping", &Body::AngularDamping);
    type.Field("Friction", &Body::Friction);
    type.Field("KeepsUpright", &Body::KeepsUpright);
    type.Field("Swept", &Body::Swept);
    type.Field("Kinematic", &Body::kinematic);
    type.Field("Gravity", &Body::gravity);
    type.Method("SetKinematic", &Body::SetKinematic);
}

void Body::SetKinematic(bool value) {
    // Without a proxy, storing the flag is enough.
    if (std::exchange(kinematic, value) == value || !proxy)
        return;
    Halt();
    proxy->JumpToTransform();
    proxy->carried = false;
    proxy->needsRebuild = true;
    // To Bullet, a mass of 0 means a body that no force or contact can move.
    proxy->rigid.setMassProps(kinematic ? 0 : Mass, proxy->rigid.getLocalInertia());
}

void Body::SetGravity(bool value) {
    if (std::exchange(gravity, value) != value && proxy)
        proxy->needsRebuild = true;
}

Vec3 Body::Velocity() const {
    return FromBullet(Proxy().rigid.getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    Proxy().rigid.setLinearVelocity(Checked(velocity));
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(Proxy().rigid.getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    Proxy().rigid.setAngularVelocity(Checked(velocity));
}

void Body::Halt() {
    SetVelocity({});
    SetAngularVelocity({});
    Proxy().rigid.clearForces();
}

void Body::Teleport(Vec3 position) {
    // The transform goes first, because the proxy then jumps to it.
    GetTransform().SetPosition(position);
    Proxy().JumpToTransform();
    Proxy().sweptTo = position;
    Proxy().fresh = true;
}

void Body::ApplyImpulse(Vec3 impulse) {
    Proxy().rigid.applyCentralImpulse(Checked(impulse));
}

void Body::ApplyImpulse(Vec3 impulse, Vec3 point) {
    btRigidBody& rigid = Proxy().rigid;
    // Bullet wants the point relative to the centre of mass: with the centre at height 1, a point
    // at height 2 becomes an offset of 1. Off centre, the impulse also adds spin.
    rigid.applyImpulse(Checked(impulse), Checked(point) - rigid.getCenterOfMassPosition());
}

const std::vector<Ref<Collider>>& Body::Touching() const {
    return Proxy().touching;
}

BodyProxy& Body::Proxy() const {
    if (!proxy)
        proxy = std::make_unique<BodyProxy>(const_cast<Body&>(*this));
    return *proxy;
}

void Body::OnEnabled() {
    GetWorld().Get<Physics>().GetSimulation().AddBody(Proxy());
    ReattachColliders();
}

void Body::OnDisabled() {
    // Reverses the order of OnEnabled: the colliders are reshaped while the body is still in the
    // simulation.
    ReattachColliders();
    GetWorld().Get<Physics>().GetSimulation().RemoveBody(Proxy());
}

void Body::ReattachColliders() {
    for (const Ref<Collider> collider : GetOwner().FindAllInChildren<Collider>(Search::IncludeInactive))
        collider->Reshape();
}

}
