/*
 * Finds the target's aim point and passes it to the first matching weapon group as one attack
 * order, after which the task is done.
 */
#include "ai/tasks/TankFire.h"

#include "ai/fire/EnemyFireable.h"
#include "combat/vehicles/BoundsBox.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TankFire::Describe(TypeBuilder<TankFire>& type) {
    type.Base<GunTask>();
    type.Field("UseSpread", &TankFire::UseSpread);
}

TaskStatus TankFire::OnTick() {
    const Ref<SceneObject> target = Target.Get();
    if (!vehicle || !target)
        return TaskStatus::Failure;
    const std::vector<Ref<EnemyFireable>> groups = Groups();
    // An empty list keeps the task running rather than failing it, so the groups are looked up
    // again on the next tick.
    if (groups.empty())
        return TaskStatus::Running;
    const Vec3 position = target->GetTransform().Position();
    const Ref<BoundsBox> box = target->Find<BoundsBox>();
    const Vec3 aim = box ? box->ClosestPoint(position) : position;
    groups.front()->Attack(aim, target->GetTransform(), !UseSpread, true);
    return TaskStatus::Success;
}
