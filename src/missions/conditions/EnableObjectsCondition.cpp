#include "missions/conditions/EnableObjectsCondition.h"

#include "core/events/MissionEvents.h"
#include "missions/conditions/ConditionText.h"

EnableObjectsCondition::EnableObjectsCondition(std::vector<engine::Ref<engine::SceneObject>> enableObjects,
                                               std::string descriptionKey)
    : ObjectiveDescriptionKey(std::move(descriptionKey)), enableObjects(std::move(enableObjects)) {}

void EnableObjectsCondition::Begin() {
    ObjectiveCondition::Begin();
    for (const auto& object : enableObjects)
        if (object)
            object->SetActive(true);
    MissionEvents::OnClearEnableGameObjectsCondition.AddOnce(
        this, &EnableObjectsCondition::MissionEvents_OnClearEnableObjectsCondition);
}

void EnableObjectsCondition::Stop() {
    ObjectiveCondition::Stop();
    MissionEvents::OnClearEnableGameObjectsCondition.Remove(
        this, &EnableObjectsCondition::MissionEvents_OnClearEnableObjectsCondition);
}

void EnableObjectsCondition::MissionEvents_OnClearEnableObjectsCondition() {
    // Only the owning objective hears of it; a link to a global one does not.
    if (const auto handler = ConditionSuccess)
        handler();
}

std::vector<std::string> EnableObjectsCondition::GetPrefixes() const {
    // Content may name a term, so that the line reads in the player's language.
    return {ShownText(ObjectiveDescriptionKey)};
}
