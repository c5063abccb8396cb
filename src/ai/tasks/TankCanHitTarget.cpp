/*
 * Succeeds once a matching weapon group can hit the target, and fails without a vehicle or target.
 * If no group can, or none matches, it keeps Running.
 */
#include "ai/tasks/TankCanHitTarget.h"

#include "ai/fire/EnemyFireable.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TankCanHitTarget::Describe(TypeBuilder<TankCanHitTarget>& type) {
    type.Base<GunTask>();
    type.Field("LayerMask", &TankCanHitTarget::LayerMask);
    type.Field("CanFail", &TankCanHitTarget::CanFail);
}

TaskStatus TankCanHitTarget::OnTick() {
    const Ref<SceneObject> target = Target.Get();
    if (!vehicle || !target)
        return TaskStatus::Failure;
    for (const Ref<EnemyFireable>& group : Groups()) {
        if (group->CanHitTarget(target->GetTransform(), LayerMask))
            return TaskStatus::Success;
        // With CanFail the first group alone decides, as its miss ends the loop before the others
        // are asked.
        if (CanFail)
            return TaskStatus::Failure;
    }
    return TaskStatus::Running;
}
