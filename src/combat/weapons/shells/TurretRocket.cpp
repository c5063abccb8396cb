/*
 * Homes on one given target by choosing, each frame, the point to steer for and handing it to the
 * base class's turning. SetProjectile stores the target and looks up its bounds box once, and
 * OnFrame uses both.
 */
#include "combat/weapons/shells/TurretRocket.h"

#include "combat/vehicles/BoundsBox.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TurretRocket::Describe(TypeBuilder<TurretRocket>& type) {
    type.Base<HomingShell>();
}

void TurretRocket::SetProjectile(Ref<Transform> start, Vec3 aim, float dam, bool useDamageRadius,
                                 HitCallback callback) {
    Newtarget = start;
    boundsBox = start ? start->GetOwner().FindInParents<BoundsBox>() : nullptr;
    // Every rocket carries this shot's damage, with or without a target.
    HomingShell::SetProjectile(start, aim, dam, useDamageRadius, std::move(callback));
    // An aim at the rocket's own position gives no direction, so the rotation is then left alone.
    if (SquaredLength(aim - GetTransform().Position()) > 0)
        GetTransform().LookAt(aim);
}

void TurretRocket::OnFrame() {
    if (!IsRunning())
        return;
    // The speed ramps even without a target; the rocket then merely stops turning.
    RampSpeed();
    if (Newtarget)
        TurnToward(boundsBox ? boundsBox->ClosestPoint(Newtarget->Position()) : Newtarget->Position());
}

// The box belongs to the target, so the two are dropped together.
void TurretRocket::ForgetTarget() {
    Newtarget = nullptr;
    boundsBox = nullptr;
}
