#include "ai/tasks/GotAttacked.h"

#include "combat/damage/Health.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void GotAttacked::Describe(TypeBuilder<GotAttacked>& type) {
    type.Field("searchTime", &GotAttacked::searchTime);
    type.Field("ResetReturnedObject", &GotAttacked::ResetReturnedObject);
    type.Field("returnedObject", &GotAttacked::returnedObject);
}

TaskStatus GotAttacked::OnTick() {
    if (!health) {
        health = GetOwner().Root().FindInChildren<Health>(Search::IncludeInactive);
        if (!health)
            return TaskStatus::Failure;
        lastHealth = health->CurrentHealth();
    }
    if (!attacker && health->lastAttacker)
        attacker = health->lastAttacker;

    const double now = GetClock().Time();
    if (health->CurrentHealth() < lastHealth) {
        if (health->lastAttacker)
            attacker = health->lastAttacker;
        goTowardsAttacker = true;
        lastHealth = health->CurrentHealth();
        attackTime = now + searchTime.Get();
        return TaskStatus::Success;
    }
    lastHealth = health->CurrentHealth();
    if (!goTowardsAttacker || !attacker)
        return TaskStatus::Failure;
    if (now > attackTime) {
        goTowardsAttacker = false;
        attackTime = -1;
        if (ResetReturnedObject) {
            attacker = nullptr;
            returnedObject.Set(nullptr);
        }
        return TaskStatus::Failure;
    }
    returnedObject.Set(attacker->GetOwner());
    return TaskStatus::Success;
}
