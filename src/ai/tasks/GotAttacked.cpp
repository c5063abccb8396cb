/*
 * Notices a hit by comparing health with that of the tick before, and remembers who dealt it. The
 * tick of the hit succeeds at once; later ticks open a time window, and succeed with
 * returnedObject set until it has passed.
 */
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
        // The first reading is the baseline, so damage taken before it does not count as a hit.
        lastHealth = health->CurrentHealth();
    }
    // A unit's own splash does not count as an attack on it.
    const Ref<Transform> latest =
        health->lastAttacker && &health->lastAttacker->Root() != &GetOwner().Root().GetTransform()
            ? health->lastAttacker
            : nullptr;
    if (!attacker && latest)
        attacker = latest;

    const double now = GetClock().Time();
    if (health->CurrentHealth() < lastHealth && latest) {
        attacker = latest;
        goTowardsAttacker = true;
        canSetTime = true;
        lastHealth = health->CurrentHealth();
        return TaskStatus::Success;
    }
    // Follows healing as well: after 80, 100 and 90 the last step is a loss. Damage without a
    // known attacker is absorbed here and opens no window.
    lastHealth = health->CurrentHealth();
    if (!goTowardsAttacker || !attacker) {
        canSetTime = true;
        return TaskStatus::Failure;
    }
    // The deadline is set once per hit. With searchTime 10 and this tick at 3.1, the task succeeds
    // up to 13.1.
    if (canSetTime) {
        attackTime = now + searchTime.Get();
        canSetTime = false;
    }
    if (now > attackTime) {
        goTowardsAttacker = false;
        attackTime = -1;
        canSetTime = true;
        if (ResetReturnedObject) {
            attacker = nullptr;
            returnedObject.Set(nullptr);
        }
        return TaskStatus::Failure;
    }
    returnedObject.Set(attacker->GetOwner());
    return TaskStatus::Success;
}
