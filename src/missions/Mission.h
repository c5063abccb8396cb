#pragma once

#include "core/data/MissionDataObject.h"
#include "core/types/MissionData.h"
#include "engine/scene/Component.h"
#include "missions/objectives/GlobalMissionObjective.h"

#include <memory>

/// Runs a campaign mission: its objectives one after another, beside them the mission-wide global conditions,
/// and ends it with a victory or a defeat on the mission hub. It registers the mission's record for the end of the
/// battle, and tells every computer-driven vehicle how strong to be. Each mission scene holds one.
class Mission : public engine::Component {
public:
    using MissionData = ::MissionData;
    using MissionReward = ::MissionReward;

    engine::Ref<MissionDataObject> Data;
    int MissionNumber = 1;
    std::vector<MissionObjective> Objectives;
    std::vector<ObjectiveConditionData> GlobalConditions;

    static void Describe(engine::TypeBuilder<Mission>& type);

    int CurrentObjectiveIndex() const { return currentObjectiveIndex; }
    /// Absent once every objective is done.
    MissionObjective* CurrentMissionObjective();
    int TotalObjectives() const { return static_cast<int>(Objectives.size()); }
    int GetMissionNumber() const { return MissionNumber; }
    bool IsActive() const { return active; }
    const GlobalMissionObjective* GlobalObjective() const { return globalObjective.get(); }

    /// The factor on the enemies' strength, for the chosen difficulty and the player's vehicle.
    float GetDifficultyModifier() const;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// What tells a special mission from a campaign one.
    virtual void RegisterData(const MissionData& record);
    virtual void RaiseCompletion();
    virtual const char* CompletionLine() const { return "MISSION COMPLETE"; }

private:
    void BeginMission();
    void StartObjective();
    void DetachObjective();
    void ObjectiveSucceeded();
    void FailMission();
    void EventManager_OnPlayerKilled() { FailMission(); }
    void MissionEvents_OnExternalFailMission() { FailMission(); }
    void MissionEvents_OnExternalCompleteMission();
    float EventManager_OnRequestDifficulty() { return GetDifficultyModifier(); }

    int currentObjectiveIndex = 0;
    std::unique_ptr<GlobalMissionObjective> globalObjective;
    bool active = false;
    bool begun = false;
};
