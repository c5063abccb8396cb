#pragma once

#include "combat/weapons/shells/StraightShell.h"

namespace engine {
class ParticleEmitter;
}

/// One bullet of a machine-gun burst, owned by the burst: its owner aims it, it flies straight with a flash at the
/// muzzle, and when it is spent it switches itself off and tells its owner rather than going back to the pool.
class MachineGunBullet : public StraightShell {
public:
    /// Joined by the burst that owns the bullet.
    engine::Callback<void()> OnDestroy;

    MachineGunBullet() : StraightShell(false) {}

    static void Describe(engine::TypeBuilder<MachineGunBullet>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void OnContact(const engine::Contact& contact) override;
    void SelfDestruct() override;

protected:
    void OnWake() override;

private:
    engine::Ref<engine::ParticleEmitter> muzzleFlash;
};
