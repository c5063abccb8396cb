#pragma once

#include "missions/objectives/MissionDestructibles.h"

class TriggerObject;

/// A target group on the move: besides counting kills, it reports each unit that reaches the waypoint among its
/// children, once.
class ConvoyObjective : public MissionDestructibles {
public:
    engine::Event<engine::Ref<engine::Transform>> TargetsReachedDestinationChanged;

    static void Describe(engine::TypeBuilder<ConvoyObjective>& type);

    const std::vector<engine::Ref<engine::Transform>>& CompletedTargets() const { return completedTargets; }
    /// Where the convoy is bound; found once the group is enabled.
    const engine::Ref<TriggerObject>& Waypoint() const { return waypoint; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Arrived(engine::Ref<engine::Transform> unit);

    engine::Ref<TriggerObject> waypoint;
    std::vector<engine::Ref<engine::Transform>> completedTargets;
};
