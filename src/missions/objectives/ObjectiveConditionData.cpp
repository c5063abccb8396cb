/*
 * Binds one objective condition's record to the names that mission content uses, so that data can
 * fill it. All kinds of condition share this one flat record, and ConditionType tells which of the
 * fields matter.
 */
#include "missions/objectives/ObjectiveConditionData.h"

#include "missions/objectives/MissionDestructibles.h"

void ObjectiveConditionData::Describe(engine::TypeBuilder<ObjectiveConditionData>& type) {
    type.Field("ConditionType", &ObjectiveConditionData::ConditionType);
    type.Field("Destructibles", &ObjectiveConditionData::Destructibles);
    // Kept signed as the content gives it; MissionObjective::Count turns a negative number into 0,
    // so -3 counts as none.
    type.Field("RequiredTargets", &ObjectiveConditionData::RequiredTargets);
    type.Field("GroupRequiredTargets", &ObjectiveConditionData::GroupRequiredTargets);
    type.Field("UseSeperateRequiredTargets", &ObjectiveConditionData::UseSeperateRequiredTargets);
    type.Field("Destination", &ObjectiveConditionData::Destination);
    type.Field("TimeLimit", &ObjectiveConditionData::TimeLimit);
    type.Field("SuccessOnZero", &ObjectiveConditionData::SuccessOnZero);
    type.Field("SpawnerTag", &ObjectiveConditionData::SpawnerTag);
    type.Field("GlobalIndex", &ObjectiveConditionData::GlobalIndex);
    type.Field("EnableObjects", &ObjectiveConditionData::EnableObjects);
    type.Field("ObjectiveDescriptionKey", &ObjectiveConditionData::ObjectiveDescriptionKey);
}
