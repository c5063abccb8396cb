/*
 * Holds the state and the reporting that the concrete conditions build on; they call the base
 * begin and stop from their overrides and report through the two methods at the end.
 */
#include "missions/conditions/ObjectiveCondition.h"

void ObjectiveCondition::Begin() {
    _active = true;
}

// Complete means stopped, whatever the outcome, so it does not tell success from failure.
void ObjectiveCondition::Stop() {
    _active = false;
    _complete = true;
}

void ObjectiveCondition::SetConditionUpdatedCallback(std::function<void(int)> callback, int index) {
    OnConditionUpdated = std::move(callback);
    conditionIndex = index;
}

void ObjectiveCondition::ConditionChanged() {
    if (OnConditionUpdated)
        OnConditionUpdated(conditionIndex);
}

void ObjectiveCondition::ReportSuccess() {
    GlobalConditionSuccess.Raise();
    // The handler may stop this condition and clear itself, so it runs from a copy.
    if (const auto handler = ConditionSuccess)
        handler();
}

void ObjectiveCondition::ReportFail() {
    GlobalConditionFail.Raise();
    if (const auto handler = ConditionFail)
        handler();
}
