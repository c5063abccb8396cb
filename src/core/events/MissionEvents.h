#pragma once

#include "core/types/MissionData.h"
#include "engine/base/Event.h"

/// The hub through which a running mission tells of its life. A mission registers its data, begins its first
/// objective and then begins itself; each objective but the last is completed before the next begins.
class MissionEvents {
public:
    using Event = engine::Event<>;
    template <class T>
    using GenericDelegate = engine::Event<T>;

    static inline Event OnMissionComplete;
    static inline Event OnSpecialMissionComplete;
    static inline Event OnObjectiveComplete;
    static inline Event OnMissionFail;
    static inline Event OnMissionBegin;
    static inline Event OnNewObjectiveBegin;
    static inline Event OnExternalFailMission;
    static inline Event OnExternalCompleteMission;
    static inline GenericDelegate<const MissionData&> OnRegisterMissionData;
    static inline GenericDelegate<const MissionData&> OnRegisterspecialMissionData;
    static inline Event OnAbort;
    static inline Event OnClearEnableGameObjectsCondition;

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
