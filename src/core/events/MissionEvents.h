#pragma once

#include "core/types/MissionData.h"
#include "engine/base/Event.h"

/// The hub through which a running mission tells of its life. A mission registers its data, begins its first
/// objective and then begins itself; each objective but the last is completed before the next begins.
class MissionEvents {
public:
    static inline engine::Event<> OnMissionComplete;
    static inline engine::Event<> OnSpecialMissionComplete;
    static inline engine::Event<> OnObjectiveComplete;
    static inline engine::Event<> OnMissionFail;
    static inline engine::Event<> OnMissionBegin;
    static inline engine::Event<> OnNewObjectiveBegin;
    static inline engine::Event<> OnExternalFailMission;
    static inline engine::Event<> OnExternalCompleteMission;
    static inline engine::Event<const MissionData&> OnRegisterMissionData;
    static inline engine::Event<const MissionData&> OnRegisterspecialMissionData;
    static inline engine::Event<> OnAbort;
    static inline engine::Event<> OnClearEnableGameObjectsCondition;

    MissionEvents() = delete;

    static void MissionComplete() { OnMissionComplete.Raise(); }
    static void SpecialMissionComplete() { OnSpecialMissionComplete.Raise(); }
    static void ObjectiveComplete() { OnObjectiveComplete.Raise(); }
    static void MissionFail() { OnMissionFail.Raise(); }
    static void MissionBegin() { OnMissionBegin.Raise(); }
    static void NewObjectiveBegin() { OnNewObjectiveBegin.Raise(); }

    /// For scripts outside the list of objectives that end the mission early.
    static void ExternalFailMission() { OnExternalFailMission.Raise(); }
    static void ExternalCompleteMission() { OnExternalCompleteMission.Raise(); }

    static void RegisterMissionData(const MissionData& missionData) { OnRegisterMissionData.Raise(missionData); }
    static void RegisterSpecialMissionData(const MissionData& missionData) {
        OnRegisterspecialMissionData.Raise(missionData);
    }

    static void AbortMission() { OnAbort.Raise(); }

    /// The objective's kill goal is met, so its enable-objects condition may succeed.
    static void ClearEnableGameObjectsCondition() { OnClearEnableGameObjectsCondition.Raise(); }
};
