#pragma once

#include "combat/weapons/shells/HomingShell.h"

namespace engine {
class Tween;
}

/// A missile of the player's side: it first climbs away from its vehicle in two fixed moves, then homes on the
/// crosshair's target or on a living enemy, and picks another when its own dies or goes.
class HomingProjectile : public HomingShell {
public:
    static void Describe(engine::TypeBuilder<HomingProjectile>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void WaterComplete();
    void AirComplete();

    /// Another living enemy than the present target; the shell leaves play when there is none.
    void FindTarget();
    void SetTarget(engine::Ref<engine::Transform> t);
    void SelfDestruct() override;

    engine::Ref<engine::Transform> Target() const { return target; }
    bool IsAirComplete() const { return airComplete; }

protected:
    void OnFrame() override;
    bool IsFlying() const override { return static_cast<bool>(target); }
    void ForgetTarget() override;

private:
    engine::Ref<engine::Transform> target;
    engine::Ref<Health> targetHealth;
    engine::Ref<engine::Tween> tween;
    bool airComplete = false;
    bool hadTarget = false;
};
