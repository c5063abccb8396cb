/*
 * Throws a bomblet at a random velocity and lets it fall, with its colliders off at first. OnWake
 * gathers the body and colliders once; SetProjectile then switches the colliders off, sets the
 * velocity and starts the routine that switches them on again. From there each physics step only
 * adds to the fall, until SelfDestruct halts the body.
 */
#include "combat/weapons/shells/TurretGrenadeCluster.h"

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr double HarmlessSeconds = 0.1;

}

void TurretGrenadeCluster::Describe(TypeBuilder<TurretGrenadeCluster>& type) {
    type.Base<Projectile>();
    type.Field("ExplosionBaseHeightVelocity", &TurretGrenadeCluster::ExplosionBaseHeightVelocity);
    type.Field("ExplosionHeightVelocity", &TurretGrenadeCluster::ExplosionHeightVelocity);
    type.Field("ExplosionDistanceVelocity", &TurretGrenadeCluster::ExplosionDistanceVelocity);
    type.Field("gravityFactor", &TurretGrenadeCluster::gravityFactor);
}

void TurretGrenadeCluster::OnWake() {
    rigidbody = GetOwner().Find<Body>();
    // Inactive children are searched too, so that a collider on a part switched off at this moment
    // is still in the list when SetColliders runs later.
    colliders = GetOwner().FindAllInChildren<Collider>(Search::IncludeInactive);
    SetColliders(false);
}

void TurretGrenadeCluster::OnEnabled() {
    Projectile::OnEnabled();
    if (rigidbody)
        rigidbody->Halt();
}

void TurretGrenadeCluster::SetColliders(bool enabled) {
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(enabled);
}

void TurretGrenadeCluster::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                         HitCallback callback) {
    // A bomblet used before comes back with its colliders on, so they go off again before each
    // throw.
    SetColliders(false);
    Projectile::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    Random& random = GetRandom();
    // With the default fields, a draw of 0.8 gives 3 units a second sideways, or 9 upward. The
    // subtracted half centres the sideways throw on zero, so bomblets go to both sides, while the
    // upward part never draws below the base height velocity. The braces fix the order of the
    // draws as x, y, z.
    const Vec3 throwing{(random.Value() - 0.5f) * ExplosionDistanceVelocity,
                        ExplosionBaseHeightVelocity + random.Value() * ExplosionHeightVelocity,
                        (random.Value() - 0.5f) * ExplosionDistanceVelocity};
    if (rigidbody)
        rigidbody->SetVelocity(throwing);
    StartRoutine(EnableColliders());
}

Routine TurretGrenadeCluster::EnableColliders() {
    co_await Seconds(HarmlessSeconds);
    SetColliders(true);
}

void TurretGrenadeCluster::OnPhysicsStep() {
    if (!rigidbody)
        return;
    Vec3 velocity = rigidbody->Velocity();
    // The amount is per step and not scaled by time: ten steps at the default take 1.5 units a
    // second, so a change of the physics rate changes the fall.
    velocity.y -= gravityFactor;
    rigidbody->SetVelocity(velocity);
}

void TurretGrenadeCluster::SelfDestruct() {
    if (rigidbody)
        rigidbody->Halt();
    Projectile::SelfDestruct();
}
