#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

class MissionDestructibles;

enum class ConditionType {
    DestroyTargets,
    ReachDestination,
    ProtectTargets,
    TimeLimit,
    SubscribeToGlobal,
    EnableObjects
};

/// How a mission's content describes one condition of an objective; each kind reads the fields it needs.
struct ObjectiveConditionData {
    ::ConditionType ConditionType = ::ConditionType::DestroyTargets;
    std::vector<engine::Ref<MissionDestructibles>> Destructibles;
    /// Kills needed, or for protected targets the number that must stay alive.
    int RequiredTargets = 0;
    /// One count for each group, when the groups count apart.
    std::vector<int> GroupRequiredTargets;
    bool UseSeperateRequiredTargets = false;
    engine::Ref<engine::Transform> Destination;
    float TimeLimit = 0;
    bool SuccessOnZero = false;
    std::string SpawnerTag;
    /// The place in the mission's global conditions of the one to link to.
    int GlobalIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> EnableObjects;
    /// The HUD's line for the objects switched on, shown as it stands.
    std::string ObjectiveDescriptionKey;

    static void Describe(engine::TypeBuilder<ObjectiveConditionData>& type);
};
