/*
 * While enabled, it turns the death of the Health on its own object into a named event for the
 * world's behaviour trees.
 */
#include "ai/setup/NotifyEntityDeath.h"

#include "combat/damage/Health.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void NotifyEntityDeath::Describe(TypeBuilder<NotifyEntityDeath>& type) {
    type.Field("Event", &NotifyEntityDeath::Event);
    type.Method("Notify", &NotifyEntityDeath::Notify);
}

void NotifyEntityDeath::OnEnabled() {
    health = GetOwner().Find<Health>();
    if (health)
        health->OnDeath.Add(this, &NotifyEntityDeath::Notify);
}

void NotifyEntityDeath::OnDisabled() {
    // Removal uses the Health kept from enabling, so it reaches the one that was subscribed to.
    if (health)
        health->OnDeath.Remove(this, &NotifyEntityDeath::Notify);
}

void NotifyEntityDeath::Notify() {
    GetWorld().Get<BehaviorTrees>().SendEvent(Event);
}
