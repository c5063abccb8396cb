#pragma once

#include "engine/scene/Transform.h"
#include "missions/conditions/ObjectiveCondition.h"

class TriggerObject;

/// Succeeds when the player drives into a sphere round a place of the scene. The radar shows the place while the
/// condition runs.
class ReachDestinationCondition : public ObjectiveCondition {
public:
    explicit ReachDestinationCondition(engine::Ref<engine::Transform> destination);

    void Begin() override;
    void Stop() override;

    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    float triggerRadius = 25;

private:
    void DestinationReached(engine::Ref<engine::Transform> entered);
    void Detach();

    engine::Ref<engine::Transform> targetDestination;
    engine::Ref<TriggerObject> triggerObject;
};
