#pragma once

#include "engine/scene/Transform.h"
#include "missions/conditions/ObjectiveCondition.h"

class MissionDestructibles;

/// Fails when fewer of its groups' members are left alive than must be, and succeeds when that many of them reach
/// their convoy's destination.
class ProtectTargetsCondition : public ObjectiveCondition {
public:
    ProtectTargetsCondition(std::vector<engine::Ref<MissionDestructibles>> destructibles,
                            unsigned requiredAliveTargets);

    unsigned AliveTargets() const { return aliveTargets; }
    unsigned DestinationReachedTargets() const { return destinationReachedTargets; }

    void Begin() override;
    void Stop() override;

    int GetConditionAmount() const override { return groupAmount; }
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

private:
    void EventManager_OnUnitKilled(engine::Ref<engine::Transform> unit);
    void ReachedDestination(engine::Ref<engine::Transform> unit);
    void StopListening();

    std::vector<engine::Ref<MissionDestructibles>> destructibles;
    std::vector<engine::Ref<engine::Transform>> targets;
    unsigned requiredAliveTargets = 0;
    unsigned aliveTargets = 0;
    unsigned destinationReachedTargets = 0;
    int groupAmount = 0;
};
