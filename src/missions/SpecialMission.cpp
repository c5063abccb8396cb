/*
 * Swaps in the special mission's own hub events and otherwise leaves the whole course of the
 * battle to Mission.
 */
#include "missions/SpecialMission.h"

#include "core/events/MissionEvents.h"

void SpecialMission::Describe(engine::TypeBuilder<SpecialMission>& type) {
    type.Base<Mission>();
}

void SpecialMission::OnWake() {
    Mission::OnWake();
    // Data of the wrong kind is only logged; the mission still runs with it.
    if (Data && !dynamic_cast<SpecialMissionDataObject*>(Data.Get()))
        engine::LogError("A special mission needs the data of a special mission");
}

void SpecialMission::RegisterData(const MissionData& record) {
    MissionEvents::RegisterSpecialMissionData(record);
}

void SpecialMission::RaiseCompletion() {
    MissionEvents::SpecialMissionComplete();
}
