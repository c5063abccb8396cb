#pragma once

#include "combat/weapons/shells/Projectile.h"

namespace engine {
class Body;
class Tween;
}

/// The turret's grenade: it flies like a straight shell and bursts into five bomblets where it lands.
class TurretGrenade : public Projectile {
public:
    static constexpr int ClusterCount = 5;

    engine::Ref<engine::SceneObject> GrenadeClusterPrefab;
    float ClusterDamageMultiplier = 0.5f;
    float CompleteSpeed = 25;

    static void Describe(engine::TypeBuilder<TurretGrenade>& type);

    engine::Ref<engine::Body> Rigidbody() const { return rigidbody; }
    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void OnContact(const engine::Contact& contact) override;
    void SelfDestruct() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::Body> rigidbody;
    engine::Ref<engine::Tween> tween;
    float speed = 0;
    engine::Vec3 startpos{0};
};
