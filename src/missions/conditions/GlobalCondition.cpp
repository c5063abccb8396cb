/*
 * Relays success and failure from a shared condition to the one objective that owns this link. The
 * shared condition must exist, since it is used without a check, and frame updates are not passed
 * on to it from here.
 */
#include "missions/conditions/GlobalCondition.h"

GlobalCondition::GlobalCondition(std::shared_ptr<ObjectiveCondition> globalCondition)
    : globalCondition(std::move(globalCondition)) {}

void GlobalCondition::Begin() {
    // The flag keeps a repeated begin from subscribing twice, which would forward each report
    // twice.
    if (!linked) {
        globalCondition->GlobalConditionSuccess.Add(this, &GlobalCondition::ForwardSuccess);
        globalCondition->GlobalConditionFail.Add(this, &GlobalCondition::ForwardFail);
        linked = true;
    }
    ObjectiveCondition::Begin();
    // Begun by its first link, after the link listens, so that a report as it begins is not lost.
    if (!globalCondition->Active())
        globalCondition->Begin();
}

void GlobalCondition::Stop() {
    if (linked) {
        globalCondition->GlobalConditionSuccess.Remove(this, &GlobalCondition::ForwardSuccess);
        globalCondition->GlobalConditionFail.Remove(this, &GlobalCondition::ForwardFail);
        linked = false;
    }
    ObjectiveCondition::Stop();
}

void GlobalCondition::ForwardSuccess() {
    // Calls the owner's handler directly from a copy, so the link's own global events stay silent.
    if (const auto handler = ConditionSuccess)
        handler();
}

void GlobalCondition::ForwardFail() {
    if (const auto handler = ConditionFail)
        handler();
}
