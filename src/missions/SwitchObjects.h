#pragma once

#include "engine/scene/SceneObject.h"

/// Switches each of the objects that still exists on or off, as the end of a battle or a wave asks.
void SwitchObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on);
