#pragma once

#include "ai/AIType.h"
#include "core/types/GameEnums.h"
#include "engine/scene/SceneObject.h"

#include <optional>

/// What a spawner tells a combatant before it is made: the model its driver builds, the kind of behaviour it is
/// given and whether it takes its objective positions from the shared list. They are written on the template, or on
/// the new object before its first frame, into the fields of these names on whichever of its components have them
/// ("TankType" on the driver, "aiType" and "GetPosFromGlobalVar" on the AI set-up), as content would set them.
struct SpawnOrders {
    std::optional<TankType> tankType;
    std::optional<AIType> aiType;
    std::optional<bool> getPosFromGlobalVar;

    /// Writes the orders on the object's own components; false when one found no field to take it.
    bool GiveTo(engine::SceneObject& object) const;
};
