/*
 * Converts two kinds of button event into special-power use, each with its own cool-down
 * timestamp. Both handlers do nothing unless primaryTorpedoFire is set, and otherwise announce one
 * use on the hub.
 */
#include "combat/weapons/SubmarineFire.h"

#include "core/events/EventManager.h"

using namespace engine;

void SubmarineFire::Describe(TypeBuilder<SubmarineFire>& type) {
    type.Field("torpedoCooldown", &SubmarineFire::torpedoCooldown);
    type.Field("homingMissileCooldown", &SubmarineFire::homingMissileCooldown);
    type.Field("primaryTorpedoFire", &SubmarineFire::primaryTorpedoFire);
    type.Field("enableOnPrimaryFire", &SubmarineFire::enableOnPrimaryFire);
    type.Method("EventManager_OnFireInput", &SubmarineFire::EventManager_OnFireInput);
}

void SubmarineFire::EventManager_OnSpecialClick(SpecialType specialType, int fireAmount) {
    const float now = static_cast<float>(GetClock().Time());
    // Only a torpedo click with an amount of exactly 1 passes. With a cool-down of 1, a use at
    // 12.0 refuses one at 12.6 and allows one at 13.0.
    if (!primaryTorpedoFire || fireAmount != 1 || specialType != SpecialType::Torpedo ||
        now < previousTorpedoFireTime + torpedoCooldown)
        return;
    previousTorpedoFireTime = now;
    EventManager::SpecialUsed(SpecialType::Torpedo, 1);
}

void SubmarineFire::EventManager_OnFireInput() {
    const float now = static_cast<float>(GetClock().Time());
    if (!primaryTorpedoFire || now < previousHomingFireTime + homingMissileCooldown)
        return;
    // The time is stamped only on an accepted press, so refused presses do not prolong the wait.
    previousHomingFireTime = now;
    EventManager::SpecialUsed(SpecialType::Missile, 1);
}

void SubmarineFire::OnDisabled() {
    if (primaryTorpedoFire)
        EventManager::OnFireInput.Remove(this, &SubmarineFire::EventManager_OnFireInput);
}
