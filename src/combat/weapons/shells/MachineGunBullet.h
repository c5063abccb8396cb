#pragma once

#include "combat/weapons/shells/Projectile.h"

namespace engine {
class Body;
class ParticleEmitter;
class Tween;
}

/// One bullet of a machine-gun burst, owned by the burst: its owner aims it, it flies straight with a flash at the
/// muzzle, and when it is spent it switches itself off and tells its owner rather than going back to the pool.
class MachineGunBullet : public Projectile {
public:
    float CompleteSpeed = 25;

    /// Joined by the burst that owns the bullet.
    engine::Callback<void()> OnDestroy;

    static void Describe(engine::TypeBuilder<MachineGunBullet>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void OnContact(const engine::Contact& contact) override;
    void SelfDestruct() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::Body> rbody;
    engine::Ref<engine::Tween> tween;
    engine::Ref<engine::ParticleEmitter> muzzleFlash;
    float speed = 0;
};
