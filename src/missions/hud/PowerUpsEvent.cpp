/*
 * Passes the special-power events of EventManager on to two wired events, handing over the power's
 * type and dropping the amount. It listens only between OnEnabled and OnDisabled, which must name
 * the same handlers.
 */
#include "missions/hud/PowerUpsEvent.h"

#include "core/events/EventManager.h"

using namespace engine;

void PowerUpsEvent::Describe(TypeBuilder<PowerUpsEvent>& type) {
    type.Field("OnUse", &PowerUpsEvent::OnUse);
    type.Field("OnClick", &PowerUpsEvent::OnClick);
}

void PowerUpsEvent::OnEnabled() {
    EventManager::OnSpecialClick.Add(this, &PowerUpsEvent::EventManager_OnSpecialClick);
    EventManager::OnSpecialUsed.Add(this, &PowerUpsEvent::EventManager_OnSpecialUsed);
}

void PowerUpsEvent::OnDisabled() {
    EventManager::OnSpecialClick.Remove(this, &PowerUpsEvent::EventManager_OnSpecialClick);
    EventManager::OnSpecialUsed.Remove(this, &PowerUpsEvent::EventManager_OnSpecialUsed);
}

void PowerUpsEvent::EventManager_OnSpecialClick(SpecialType type, int amount) {
    // An amount of 0 or less means nothing was spent, so no reaction is raised.
    if (amount > 0)
        OnClick.Raise(type);
}

void PowerUpsEvent::EventManager_OnSpecialUsed(SpecialType type, int amount) {
    if (amount > 0)
        OnUse.Raise(type);
}
