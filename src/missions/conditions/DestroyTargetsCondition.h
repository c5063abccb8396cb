#pragma once

#include "engine/scene/Transform.h"
#include "missions/conditions/ObjectiveCondition.h"

class MissionDestructibles;

/// Succeeds when enough targets of its groups are destroyed, in total or group by group, and fails when too many of
/// them reach their convoy's destination. Kills made before the condition began count.
class DestroyTargetsCondition : public ObjectiveCondition {
public:
    DestroyTargetsCondition(std::vector<engine::Ref<MissionDestructibles>> destructibles, unsigned requiredTargets,
                            bool useSeperateRequiredTargets, std::vector<unsigned> groupRequiredTargets);

    unsigned DestroyedTargets() const { return destroyedTargets; }
    const std::vector<unsigned>& GroupDestroyedTargets() const { return groupDestroyedTargets; }
    unsigned DestinationReachedTargets() const { return destinationReachedTargets; }
    unsigned RequiredTargets() const { return requiredTargets; }

    void Begin() override;
    void Stop() override;

    int GetConditionAmount() const override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

private:
    /// Takes the groups' counts as they stand.
    void Count();
    bool Satisfied() const;
    void Succeed();
    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> unit);
    void ReachedDestination(engine::Ref<engine::Transform> unit);

    std::vector<engine::Ref<MissionDestructibles>> destructibles;
    std::vector<engine::Ref<engine::Transform>> targets;
    unsigned requiredTargets = 0;
    std::vector<unsigned> groupRequiredTargets;
    bool useSeperateRequiredTargets = false;
    unsigned destroyedTargets = 0;
    std::vector<unsigned> groupDestroyedTargets;
    unsigned destinationReachedTargets = 0;
};
