/*
 * Turns condition records into live conditions and reduces their reports to a single outcome.
 * Begin builds and starts the conditions in record order, UpdateObjective drives them, and the
 * first success or failure goes to Decide, which stops the rest and calls the matching handler.
 * Reports that arrive while Begin is still running are held in pending. The decided flag makes the
 * outcome final.
 */
#include "missions/objectives/MissionObjective.h"

#include "core/events/MissionEvents.h"
#include "missions/BattleDifficulty.h"
#include "missions/conditions/DestroyTargetsCondition.h"
#include "missions/conditions/EnableObjectsCondition.h"
#include "missions/conditions/GlobalCondition.h"
#include "missions/conditions/ProtectTargetsCondition.h"
#include "missions/conditions/ReachDestinationCondition.h"
#include "missions/conditions/TimeLimitCondition.h"
#include "missions/objectives/GlobalMissionObjective.h"
#include "missions/objectives/MissionDestructibles.h"

#include <stdexcept>

namespace {

/// Each step of difficulty asks a quarter more kills.
constexpr float ExtraTargetsPerDifficulty = 0.25f;

std::vector<unsigned> Counts(const std::vector<int>& values) {
    std::vector<unsigned> counts;
    for (int value : values)
        counts.push_back(MissionObjective::Count(value));
    return counts;
}

}

void MissionObjective::Describe(engine::TypeBuilder<MissionObjective>& type) {
    type.Field("ObjectiveDescription", &MissionObjective::ObjectiveDescription);
    type.Field("ObjectiveConditionData", &MissionObjective::ObjectiveConditionData);
}

// Gives null for a link to a global condition, which only Build can resolve. The raised target
// count reaches destroy conditions alone; protect conditions take the record's own number, and the
// separate group counts are passed on unscaled.
std::shared_ptr<ObjectiveCondition> MissionObjective::BuildCondition(const ::ObjectiveConditionData& record,
                                                                     unsigned requiredTargets) {
    switch (record.ConditionType) {
    case ConditionType::DestroyTargets:
        return std::make_shared<DestroyTargetsCondition>(record.Destructibles, requiredTargets,
                                                         record.UseSeperateRequiredTargets,
                                                         Counts(record.GroupRequiredTargets));
    case ConditionType::ReachDestination: return std::make_shared<ReachDestinationCondition>(record.Destination);
    case ConditionType::ProtectTargets:
        return std::make_shared<ProtectTargetsCondition>(record.Destructibles, Count(record.RequiredTargets));
    case ConditionType::TimeLimit: return std::make_shared<TimeLimitCondition>(record.TimeLimit, record.SuccessOnZero);
    case ConditionType::EnableObjects:
        return std::make_shared<EnableObjectsCondition>(record.EnableObjects, record.ObjectiveDescriptionKey);
    case ConditionType::SubscribeToGlobal: break;
    }
    return nullptr;
}

std::shared_ptr<ObjectiveCondition> MissionObjective::Build(const ::ObjectiveConditionData& record,
                                                            GlobalMissionObjective& globalObjective) {
    if (record.ConditionType == ConditionType::SubscribeToGlobal) {
        // A broken link throws instead of leaving an empty slot, because the objective would
        // otherwise begin without one of its conditions.
        if (record.GlobalIndex < 0)
            throw std::runtime_error("No Global Objective Condition selected!");
        const std::shared_ptr<ObjectiveCondition> global = globalObjective.At(record.GlobalIndex);
        if (!global)
            throw std::runtime_error("No global condition at " + std::to_string(record.GlobalIndex));
        return std::make_shared<GlobalCondition>(global);
    }
    const int difficulty = BattleDifficulty();
    // The result is cut to a whole number: 5 targets become 6 at difficulty 1 (6.25) and 7 at
    // difficulty 2 (7.5). A negative difficulty counts as 0.
    const float factor = 1 + ExtraTargetsPerDifficulty * static_cast<float>(std::max(difficulty, 0));
    return BuildCondition(record, static_cast<unsigned>(factor * static_cast<float>(Count(record.RequiredTargets))));
}

void MissionObjective::Begin(GlobalMissionObjective& globalObjective) {
    conditions.assign(ObjectiveConditionData.size(), nullptr);
    // A condition may report from inside its own Begin. Deciding right then would stop the
    // objective while later conditions are still to be built and begun, so the outcome waits until
    // the loop is done.
    beginning = true;
    try {
        for (size_t index = 0; index < ObjectiveConditionData.size(); ++index) {
            std::shared_ptr<ObjectiveCondition> condition = Build(ObjectiveConditionData[index], globalObjective);
            if (!condition)
                continue;
            conditions[index] = condition;
            // The callbacks are set before the condition begins, so that an immediate report is
            // not lost.
            condition->ConditionSuccess = [this] { ConditionSucceeded(); };
            condition->ConditionFail = [this] { ConditionFailed(); };
            condition->Begin();
            active = true;
        }
    } catch (...) {
        beginning = false;
        throw;
    }
    beginning = false;
    // Announced before a held outcome is decided, so listeners hear of the beginning before the
    // end.
    MissionEvents::NewObjectiveBegin();
    if (pending != Outcome::None)
        Decide(std::exchange(pending, Outcome::None));
}

void MissionObjective::UpdateObjective(float deltaTime) {
    if (!active)
        return;
    // Walks a copy because an update can decide the objective, and the handler called from there
    // may change the list. The copy also keeps each condition alive through its own update. Once
    // decided, the remaining conditions are skipped.
    for (const auto& condition : std::vector(conditions))
        if (condition && !decided)
            condition->UpdateCondition(deltaTime);
}

void MissionObjective::ConditionSucceeded() {
    if (beginning) {
        // Only the first report made during Begin is kept, so a later failure does not replace an
        // earlier success.
        if (pending == Outcome::None)
            pending = Outcome::Success;
        return;
    }
    Decide(Outcome::Success);
}

void MissionObjective::ConditionFailed() {
    if (beginning) {
        if (pending == Outcome::None)
            pending = Outcome::Fail;
        return;
    }
    Decide(Outcome::Fail);
}

// Both flag and cleanup come before the handler, so whatever the handler starts finds this
// objective already finished, and a repeated report has no effect.
void MissionObjective::Decide(Outcome outcome) {
    if (decided)
        return;
    decided = true;
    StopAll();
    // The mission may start the next objective from here.
    if (const auto handler = outcome == Outcome::Success ? ObjectiveSuccess : ObjectiveFail)
        handler();
}

void MissionObjective::StopAll() {
    for (const auto& condition : conditions) {
        if (!condition)
            continue;
        // The callbacks are cut before Stop, so nothing that stopping sets off can report back
        // here. Conditions already complete are not stopped again.
        condition->ConditionSuccess = nullptr;
        condition->ConditionFail = nullptr;
        if (!condition->Complete())
            condition->Stop();
    }
}
