#pragma once

#include "combat/weapons/shells/HomingShell.h"

class BoundsBox;

/// The special turret's rocket: it homes on the target it was given, at the nearest point of the target's body,
/// and looks for no other.
class TurretRocket : public HomingShell {
public:
    static void Describe(engine::TypeBuilder<TurretRocket>& type);

    /// The start is the target, and may be absent; the firer names itself with SetOrigin.
    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void SetTarget(engine::Ref<engine::Transform> t) { Newtarget = t; }

protected:
    void OnFrame() override;
    bool IsFlying() const override { return true; }
    void ForgetTarget() override;

private:
    engine::Ref<engine::Transform> Newtarget;
    engine::Ref<BoundsBox> boundsBox;
};
