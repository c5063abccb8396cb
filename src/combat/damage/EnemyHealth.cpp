/*
 * Raises OnDeath itself rather than through Health::Death, whose sound would double the one
 * WreckVehicle plays. The pickup is announced at the place of death, before the wrecking begins.
 */
#include "combat/damage/EnemyHealth.h"

#include "core/events/EventManager.h"

using namespace engine;

void EnemyHealth::Describe(TypeBuilder<EnemyHealth>& type) {
    type.Base<DestroyFxHealth>();
    type.Field("DropPickup", &EnemyHealth::DropPickup);
}

void EnemyHealth::Death() {
    hasDied = true;
    OnDeathCallBack();
    EventManager::EnemyKilled(GetTransform());
    if (DropPickup)
        EventManager::DropPickup(GetTransform().Position());
    WreckVehicle();
}
