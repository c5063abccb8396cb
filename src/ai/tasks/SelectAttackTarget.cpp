/*
 * Keeps CurrentAttackTarget pointed at the player or a turret, going by sight. A tick first drops
 * a turret whose health is used up, then tests the player and, failing that, the turret. It
 * reports Running throughout.
 */
#include "ai/tasks/SelectAttackTarget.h"

#include "combat/damage/Health.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void SelectAttackTarget::Describe(TypeBuilder<SelectAttackTarget>& type) {
    type.Field("PlayerTarget", &SelectAttackTarget::PlayerTarget);
    type.Field("TurretTarget", &SelectAttackTarget::TurretTarget);
    type.Field("CurrentAttackTarget", &SelectAttackTarget::CurrentAttackTarget);
    DescribeSight(type);
}

void SelectAttackTarget::OnCreated() {
    IgnoreRaycastLayerByDefault(GetWorld());
}

bool SelectAttackTarget::InView(const Ref<Transform>& candidate) const {
    return candidate && Sight().Find(GetTransform(), candidate->GetOwner());
}

TaskStatus SelectAttackTarget::OnTick() {
    if (const Ref<Transform> turret = TurretTarget.Get()) {
        // The health found is kept until TurretTarget names another object. A turret without
        // Health is not dropped.
        if (!targetHealth || &targetHealth->GetOwner() != &turret->GetOwner())
            targetHealth = turret->GetOwner().Find<Health>();
        if (targetHealth && targetHealth->CurrentHealth() <= 0)
            TurretTarget.Set(nullptr);
    }
    const Ref<Transform> player = PlayerTarget.Get();
    const Ref<Transform> turret = TurretTarget.Get();
    // The choice is cleared only when both are absent. If they exist but neither is in view, the
    // previous choice stands.
    if (!player && !turret)
        CurrentAttackTarget.Set(nullptr);
    if (InView(player))
        CurrentAttackTarget.Set(player);
    else if (InView(turret))
        CurrentAttackTarget.Set(turret);
    return TaskStatus::Running;
}
