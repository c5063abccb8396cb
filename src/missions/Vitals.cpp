/*
 * Finds a unit's health and judges from it, or from the unit's absence, whether the unit is
 * finished.
 */
#include "missions/Vitals.h"

#include "combat/damage/Health.h"

using namespace engine;

Ref<Health> FindVitals(const SceneObject& object, bool parents) {
    return parents ? object.FindInParents<Health>() : object.Find<Health>();
}

bool IsGoneOrDead(const Ref<Transform>& unit, const Ref<Health>& vitals) {
    return !unit || (vitals && !vitals->IsAlive());
}
