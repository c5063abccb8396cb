/*
 * Damages the Health on the root object of each collider that enters the trigger.
 */
#include "combat/weapons/InstantKillTrigger.h"

#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

void InstantKillTrigger::Describe(TypeBuilder<InstantKillTrigger>& type) {
    type.Field("damage", &InstantKillTrigger::damage);
}

void InstantKillTrigger::OnFirstFrame() {
    damage = EventManager::RequestSpecialDamage(SpecialType::Airstrike);
}

void InstantKillTrigger::OnTriggerEntered(Collider& other) {
    // Searching from the root lets a child collider reach its vehicle's Health; roots without one
    // are ignored.
    if (const Ref<Health> health = other.GetTransform().Root().GetOwner().Find<Health>())
        health->Damage(damage);
}
