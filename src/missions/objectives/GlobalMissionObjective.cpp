/*
 * Builds one slot per record, so that a link's GlobalIndex is simply the record's position.
 * Required targets are used as written, without the increase for difficulty.
 */
#include "missions/objectives/GlobalMissionObjective.h"

#include "missions/conditions/ObjectiveCondition.h"

GlobalMissionObjective::GlobalMissionObjective(const std::vector<::ObjectiveConditionData>& records) {
    ObjectiveConditionData = records;
}

void GlobalMissionObjective::Begin() {
    conditions.assign(ObjectiveConditionData.size(), nullptr);
    for (size_t index = 0; index < ObjectiveConditionData.size(); ++index) {
        const ::ObjectiveConditionData& record = ObjectiveConditionData[index];
        // A global record cannot link to another global one. Its slot stays null, which keeps the
        // later positions in step.
        if (record.ConditionType != ConditionType::SubscribeToGlobal)
            conditions[index] = BuildCondition(record, Count(record.RequiredTargets));
    }
    active = true;
}

std::shared_ptr<ObjectiveCondition> GlobalMissionObjective::At(int index) const {
    return index >= 0 && static_cast<size_t>(index) < conditions.size() ? conditions[static_cast<size_t>(index)]
                                                                        : nullptr;
}
