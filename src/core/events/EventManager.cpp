/*
 * Holds the calls that do more than raise an event. The two endings of a mission are dropped when
 * nobody listens, and otherwise pass an advert step before the listeners run.
 */
#include "core/events/EventManager.h"

#include "core/host/AdvertisingSystem.h"
#include "core/host/HXADManager.h"

void EventManager::MissionComplete() {
    if (!OnMissionComplete.HasListeners())
        return;
    HXADManager::ShowADOnAnyWhere();
    OnMissionComplete.Raise();
}

void EventManager::MissionFail() {
    if (!OnMissionFail.HasListeners())
        return;
    AdvertisingSystem::ADShowNative();
    OnMissionFail.Raise();
}

// The asker gets an answer before this returns if the listeners reply as agreed, since the
// joystick's value is sent when there are none.
void EventManager::GetMovementControl(Answer<int> callback) {
    if (OnMovementControlSetup.HasListeners())
        OnMovementControlSetup.Raise(callback);
    else
        callback(static_cast<int>(ThrottleType::Joystick));
}
