#pragma once

#include "engine/scene/SceneObject.h"

class Health;

/// The health of a unit or a prop: on the object, or with `parents` on the nearest of its ancestors that has one.
/// Absent for scenery that nothing can destroy.
engine::Ref<Health> FindVitals(const engine::SceneObject& object, bool parents);

/// The unit is gone, or its health reports it dead. Something without health is alive while it exists.
bool IsGoneOrDead(const engine::Ref<engine::Transform>& unit, const engine::Ref<Health>& vitals);
