#pragma once

#include "combat/weapons/shells/Projectile.h"

class MachineGunBullet;

/// A machine-gun burst: a pooled container that fires its own bullets one after another from the muzzle toward the
/// aim, and goes back to the pool when the last of them is spent. The container itself deals no damage.
class MachineGunFire : public Projectile {
public:
    std::vector<engine::Ref<MachineGunBullet>> burstFire;
    float burstSpeed = 0.15f;

    static void Describe(engine::TypeBuilder<MachineGunFire>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void BulletDestroyed();
    void SelfDestruct() override;

protected:
    void OnEnabled() override;

private:
    engine::Routine DoBurstFire(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam,
                                bool useDamageRadius);

    int bulletsDestroyed = 0;
};
