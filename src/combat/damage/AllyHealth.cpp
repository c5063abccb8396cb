/*
 * Sets the died flag itself, then tells listeners before the wrecking starts.
 */
#include "combat/damage/AllyHealth.h"

#include "core/events/EventManager.h"

void AllyHealth::Death() {
    hasDied = true;
    OnDeathCallBack();
    EventManager::AllyKilled(GetTransform());
    WreckVehicle();
}
