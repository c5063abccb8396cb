#pragma once

#include "missions/objectives/ObjectiveConditionData.h"

#include <functional>
#include <memory>

class GlobalMissionObjective;
class ObjectiveCondition;

/// One step of a mission: a list of conditions, of which the first to report decides whether the step succeeds or
/// fails. All its conditions are stopped then.
class MissionObjective {
public:
    /// A note for whoever writes the mission.
    std::string ObjectiveDescription;
    std::vector<::ObjectiveConditionData> ObjectiveConditionData;

    /// Set by the mission while the objective runs.
    std::function<void()> ObjectiveSuccess;
    std::function<void()> ObjectiveFail;

    static void Describe(engine::TypeBuilder<MissionObjective>& type);

    /// One entry for each record, empty for a kind that builds nothing.
    const std::vector<std::shared_ptr<ObjectiveCondition>>& objectiveConditions() const { return conditions; }
    bool IsActive() const { return active; }

    /// Builds, links and begins the conditions, then announces the objective. A condition that reports while the
    /// objective is being built is heard once it has been announced.
    void Begin(GlobalMissionObjective& globalObjective);
    void UpdateObjective(float deltaTime);

    /// Stops every condition without a report, as when the mission goes away.
    void StopAll();

    /// 0 for a negative count of the content.
    static unsigned Count(int value) { return value > 0 ? static_cast<unsigned>(value) : 0; }

protected:
    /// The condition of a record that is no link to a global one, needing the given number of kills.
    static std::shared_ptr<ObjectiveCondition> BuildCondition(const ::ObjectiveConditionData& record,
                                                              unsigned requiredTargets);

    std::vector<std::shared_ptr<ObjectiveCondition>> conditions;
    bool active = false;

private:
    enum class Outcome { None, Success, Fail };

    std::shared_ptr<ObjectiveCondition> Build(const ::ObjectiveConditionData& record,
                                              GlobalMissionObjective& globalObjective);
    void ConditionSucceeded();
    void ConditionFailed();
    void Decide(Outcome outcome);

    bool beginning = false;
    bool decided = false;
    Outcome pending = Outcome::None;
};
