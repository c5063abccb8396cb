#pragma once

#include "missions/objectives/MissionObjective.h"

/// The mission-wide conditions that objectives may link to. They are built when the mission begins, each begun by
/// the first objective that links to it, and updated every frame from the start, begun or not, until the mission
/// goes away.
class GlobalMissionObjective : public MissionObjective {
public:
    explicit GlobalMissionObjective(const std::vector<::ObjectiveConditionData>& records);

    /// Builds the conditions, without beginning them.
    void Begin();

    /// Absent for a place past the end or a record that built nothing.
    std::shared_ptr<ObjectiveCondition> At(int index) const;
};
