#pragma once

#include "engine/scene/SceneObject.h"

/// Finds what keeps a unit or a prop alive: the first component on the object, or with `parents` on one of its
/// ancestors, that can be damaged (a unit's health). Absent for scenery that nothing can destroy.
engine::Ref<engine::Component> FindVitals(const engine::SceneObject& object, bool parents);

/// The unit is gone, or its health reports it dead. Something without health is alive while it exists.
bool IsGoneOrDead(const engine::Ref<engine::Transform>& unit, const engine::Ref<engine::Component>& vitals);
