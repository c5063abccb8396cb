#pragma once

#include "combat/weapons/shells/Projectile.h"

namespace engine {
class Body;
class Collider;
}

/// A bomblet of the turret's grenade: thrown up and out at random with a little extra gravity, harmless for its
/// first tenth of a second so that it clears the burst.
class TurretGrenadeCluster : public Projectile {
public:
    float ExplosionBaseHeightVelocity = 5;
    float ExplosionHeightVelocity = 5;
    float ExplosionDistanceVelocity = 10;

    /// Units a second taken from the upward speed at each physics step.
    float gravityFactor = 0.15f;

    static void Describe(engine::TypeBuilder<TurretGrenadeCluster>& type);

    engine::Ref<engine::Body> Rigidbody() const { return rigidbody; }
    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void SelfDestruct() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

private:
    engine::Routine EnableColliders();
    void SetColliders(bool enabled);

    engine::Ref<engine::Body> rigidbody;
    std::vector<engine::Ref<engine::Collider>> colliders;
};
