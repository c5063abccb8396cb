/*
 * Puts a trigger sphere on the destination's own scene object and succeeds on the first entry that
 * it announces. The place is registered as a destination from begin until it is reached or the
 * condition is stopped.
 */
#include "missions/conditions/ReachDestinationCondition.h"

#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Terms.h"
#include "missions/objectives/TriggerObject.h"

using namespace engine;

ReachDestinationCondition::ReachDestinationCondition(Ref<Transform> destination)
    : targetDestination(std::move(destination)) {}

void ReachDestinationCondition::Begin() {
    // Without a destination the condition still turns active, but nothing can ever make it
    // succeed.
    if (!targetDestination) {
        LogError("A reach-destination condition has no destination");
        ObjectiveCondition::Begin();
        return;
    }
    triggerObject = &targetDestination->GetOwner().Add<TriggerObject>();
    triggerObject->SetLayer("PlayerTriggers");
    // The radius is read here, so a change to it has to come before the condition begins.
    triggerObject->SetRadius(triggerRadius);
    triggerObject->OnTransformEnterEvent.Add(this, &ReachDestinationCondition::DestinationReached);
    EventManager::RegisterDestination(targetDestination);
    ObjectiveCondition::Begin();
}

void ReachDestinationCondition::DestinationReached(Ref<Transform> /*entered*/) {
    // Detaching before the report keeps a second entry from reporting success again.
    Detach();
    ReportSuccess();
    EventManager::UnregisterDestination(targetDestination);
}

void ReachDestinationCondition::Stop() {
    Detach();
    if (targetDestination)
        EventManager::UnregisterDestination(targetDestination);
    ObjectiveCondition::Stop();
}

void ReachDestinationCondition::Detach() {
    // Stop may come before begin or after a failed one, when there is no trigger yet.
    if (triggerObject)
        triggerObject->OnTransformEnterEvent.Remove(this, &ReachDestinationCondition::DestinationReached);
}

std::vector<std::string> ReachDestinationCondition::GetPrefixes() const {
    return {Translate("Objectives/Reach Destination Objective")};
}
