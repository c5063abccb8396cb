#pragma once

#include "combat/weapons/shells/HomingShell.h"

/// The missile that an airstrike aircraft drops: it homes at once, and whenever its target is missing or dead it
/// picks another living foe; it leaves play only when none is left.
class HomingAirstrike : public HomingShell {
public:
    static void Describe(engine::TypeBuilder<HomingAirstrike>& type);

    /// The start is the target; the hit names the player, whose power called the aircraft, as the attacker.
    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void GetBestTarget();
    void SetTarget(engine::Ref<engine::Transform> t) { Newtarget = t; }

    engine::Ref<engine::Transform> Target() const { return Newtarget; }

protected:
    void OnWake() override;
    void OnFrame() override;
    bool IsFlying() const override { return static_cast<bool>(Newtarget); }
    void ForgetTarget() override { Newtarget = nullptr; }

private:
    engine::Ref<engine::Transform> Player();

    engine::Ref<engine::Transform> Newtarget;
    engine::Ref<engine::Transform> player;
};
