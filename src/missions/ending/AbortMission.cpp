/*
 * Announces the abort first and only then asks for the menu, when the abort button is pressed.
 */
#include "missions/ending/AbortMission.h"

#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"

void AbortMission::Describe(engine::TypeBuilder<AbortMission>& type) {
    type.Method("OnAbortButton", &AbortMission::OnAbortButton);
}

void AbortMission::OnAbortButton() {
    MissionEvents::AbortMission();
    EventManager::LoadMenu();
}
