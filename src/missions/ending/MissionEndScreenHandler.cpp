/*
 * Switches on the win or the fail screen when EventManager asks for it, for as long as this
 * component is enabled. MissionFinishEvents sends both requests, after its end animations have
 * played. Nothing here switches a screen off again.
 */
#include "missions/ending/MissionEndScreenHandler.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"

void MissionEndScreenHandler::Describe(engine::TypeBuilder<MissionEndScreenHandler>& type) {
    type.Field("WinScreen", &MissionEndScreenHandler::WinScreen);
    type.Field("FailScreen", &MissionEndScreenHandler::FailScreen);
}

void MissionEndScreenHandler::OnEnabled() {
    EventManager::OnShowWinScreen.Add(this, &MissionEndScreenHandler::EventManager_OnShowWinScreen);
    EventManager::OnShowFailScreen.Add(this, &MissionEndScreenHandler::EventManager_OnShowFailScreen);
}

void MissionEndScreenHandler::OnDisabled() {
    EventManager::OnShowWinScreen.Remove(this, &MissionEndScreenHandler::EventManager_OnShowWinScreen);
    EventManager::OnShowFailScreen.Remove(this, &MissionEndScreenHandler::EventManager_OnShowFailScreen);
}

// A scene may leave either screen unset; the request is then ignored.
void MissionEndScreenHandler::EventManager_OnShowWinScreen() {
    if (WinScreen)
        WinScreen->SetActive(true);
}

void MissionEndScreenHandler::EventManager_OnShowFailScreen() {
    if (FailScreen)
        FailScreen->SetActive(true);
}
