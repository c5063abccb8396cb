/*
 * Sends the target to each matching weapon group on each tick and combines their answers with the
 * sight flag.
 */
#include "ai/tasks/TankLockOnTarget.h"

#include "ai/fire/EnemyFireable.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TankLockOnTarget::Describe(TypeBuilder<TankLockOnTarget>& type) {
    type.Base<GunTask>();
    type.Field("TargetInSight", &TankLockOnTarget::TargetInSight);
}

void TankLockOnTarget::OnCreated() {
    GunTask::OnCreated();
    // Setting true here leaves OnTick waiting for the guns alone.
    if (!TargetInSight.IsBound()) {
        TargetInSight.Set(true);
        LogInfo("shooting limit not set, object can shoot as far as it can");
    }
}

TaskStatus TankLockOnTarget::OnTick() {
    const Ref<SceneObject> target = Target.Get();
    if (!vehicle || !target)
        return TaskStatus::Failure;
    bool locked = true;
    for (const Ref<EnemyFireable>& group : Groups())
        locked = group->LockOnTarget(target->GetTransform()) && locked;
    // Without matching groups `locked` stays true.
    return locked && TargetInSight.Get() ? TaskStatus::Success : TaskStatus::Running;
}
