/*
 * Passes the outcome of a mission on to events that content can wire up, while the component is
 * enabled. An ordinary and a special mission completed both arrive as a victory, so content cannot
 * tell them apart here.
 */
#include "missions/ending/MissionEndStatusEvent.h"

#include "core/events/MissionEvents.h"

void MissionEndStatusEvent::Describe(engine::TypeBuilder<MissionEndStatusEvent>& type) {
    type.Field("OnVictory", &MissionEndStatusEvent::OnVictory);
    type.Field("OnDefeat", &MissionEndStatusEvent::OnDefeat);
    type.Field("OnAbort", &MissionEndStatusEvent::OnAbort);
}

void MissionEndStatusEvent::OnEnabled() {
    MissionEvents::OnMissionComplete.Add(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnSpecialMissionComplete.Add(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnMissionFail.Add(this, &MissionEndStatusEvent::Defeat);
    MissionEvents::OnAbort.Add(this, &MissionEndStatusEvent::Abort);
}

// Each Remove mirrors an Add in OnEnabled; a new subscription needs both.
void MissionEndStatusEvent::OnDisabled() {
    MissionEvents::OnMissionComplete.Remove(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnSpecialMissionComplete.Remove(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnMissionFail.Remove(this, &MissionEndStatusEvent::Defeat);
    MissionEvents::OnAbort.Remove(this, &MissionEndStatusEvent::Abort);
}
