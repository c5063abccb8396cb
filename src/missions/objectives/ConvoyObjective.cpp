/*
 * Listens to the first trigger found among its children and passes on each unit's first entry.
 * Enabling runs the kill counting of the base group as well.
 */
#include "missions/objectives/ConvoyObjective.h"

#include "engine/scene/SceneObject.h"
#include "missions/objectives/TriggerObject.h"

using namespace engine;

void ConvoyObjective::Describe(TypeBuilder<ConvoyObjective>& type) {
    type.Base<MissionDestructibles>();
}

void ConvoyObjective::OnEnabled() {
    MissionDestructibles::OnEnabled();
    waypoint = GetOwner().FindInChildren<TriggerObject>(Search::IncludeInactive);
    if (!waypoint) {
        LogError("A convoy needs a waypoint among its children");
        return;
    }
    waypoint->OnTransformEnterEvent.Add(this, &ConvoyObjective::Arrived);
}

void ConvoyObjective::OnDisabled() {
    MissionDestructibles::OnDisabled();
    if (waypoint)
        waypoint->OnTransformEnterEvent.Remove(this, &ConvoyObjective::Arrived);
}

void ConvoyObjective::Arrived(Ref<Transform> unit) {
    if (!unit || std::find(completedTargets.begin(), completedTargets.end(), unit) != completedTargets.end())
        return;
    // The unit is listed before the event is raised, so a listener that reads CompletedTargets
    // already finds it there.
    completedTargets.push_back(unit);
    TargetsReachedDestinationChanged.Raise(unit);
}
