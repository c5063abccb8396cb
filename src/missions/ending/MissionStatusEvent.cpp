/*
 * Raises OnStart, which content can wire up, each time MissionEvents reports that a mission begins
 * while this component is enabled.
 */
#include "missions/ending/MissionStatusEvent.h"

#include "core/events/MissionEvents.h"

void MissionStatusEvent::Describe(engine::TypeBuilder<MissionStatusEvent>& type) {
    type.Field("OnStart", &MissionStatusEvent::OnStart);
}

void MissionStatusEvent::OnEnabled() {
    MissionEvents::OnMissionBegin.Add(this, &MissionStatusEvent::MissionEvents_OnMissionBegin);
}

void MissionStatusEvent::OnDisabled() {
    MissionEvents::OnMissionBegin.Remove(this, &MissionStatusEvent::MissionEvents_OnMissionBegin);
}
