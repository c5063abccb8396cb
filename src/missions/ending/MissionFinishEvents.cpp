/*
 * Runs the end of a mission in two steps. First MissionEvents reports the outcome, and the objects
 * listed for it are switched on or off. When the end animation has played, it calls back into this
 * component, which raises the matching EventManager events; the component listens to the first of
 * these itself, fills the result screens and switches the second set of objects. The mission's
 * record must have been registered before that, while the component was enabled.
 */
#include "missions/ending/MissionFinishEvents.h"

#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/scene/SceneObject.h"
#include "missions/SwitchObjects.h"
#include "missions/screens/MissionFinishUI.h"

using namespace engine;

void MissionFinishEvents::Describe(TypeBuilder<MissionFinishEvents>& type) {
    type.Field("enableOnMissionComplete", &MissionFinishEvents::enableOnMissionComplete);
    type.Field("disableOnMissionComplete", &MissionFinishEvents::disableOnMissionComplete);
    type.Field("enableOnSpecialMissionComplete", &MissionFinishEvents::enableOnSpecialMissionComplete);
    type.Field("disableOnSpecialMissionComplete", &MissionFinishEvents::disableOnSpecialMissionComplete);
    type.Field("enableOnMissionFail", &MissionFinishEvents::enableOnMissionFail);
    type.Field("disableOnMissionFail", &MissionFinishEvents::disableOnMissionFail);
    type.Field("enableAfterMissionCompleteAnimation", &MissionFinishEvents::enableAfterMissionCompleteAnimation);
    type.Field("disableAfterMissionCompleteAnimation", &MissionFinishEvents::disableAfterMissionCompleteAnimation);
    type.Field("enableAfterMissionFailAnimation", &MissionFinishEvents::enableAfterMissionFailAnimation);
    type.Field("disableAfterMissionFailAnimation", &MissionFinishEvents::disableAfterMissionFailAnimation);
    // The two callbacks are registered by name, so renaming these strings breaks whatever calls
    // them by name.
    type.Method("MissionCompleteAnimationFinished", &MissionFinishEvents::MissionCompleteAnimationFinished);
    type.Method("MissionFailAnimationFinished", &MissionFinishEvents::MissionFailAnimationFinished);
}

void MissionFinishEvents::OnEnabled() {
    // Hides the objects of an ordinary victory until it happens. The other lists are not touched
    // here, so their objects keep the state the scene gave them.
    SwitchObjects(enableOnMissionComplete, false);
    MissionEvents::OnMissionComplete.Add(this, &MissionFinishEvents::MissionEvents_OnMissionComplete);
    MissionEvents::OnSpecialMissionComplete.Add(this, &MissionFinishEvents::MissionEvents_OnSpecialMissionComplete);
    MissionEvents::OnMissionFail.Add(this, &MissionFinishEvents::MissionEvents_OnMissionFail);
    // The record arrives apart from the outcome and is kept as a copy until a result screen needs
    // it.
    MissionEvents::OnRegisterMissionData.Add(this, &MissionFinishEvents::MissionEvents_OnRegisterMissionData);
    MissionEvents::OnRegisterspecialMissionData.Add(this,
                                                    &MissionFinishEvents::MissionEvents_OnRegisterSpecialMissionData);
    EventManager::OnMissionComplete.Add(this, &MissionFinishEvents::EventManager_OnMissionComplete);
    EventManager::OnMissionFail.Add(this, &MissionFinishEvents::EventManager_OnMissionFail);
}

void MissionFinishEvents::OnDisabled() {
    // Drops the subscriptions by owner rather than by method, so a further handler on one of these
    // events needs no line of its own here.
    MissionEvents::OnMissionComplete.RemoveAllOf(this);
    MissionEvents::OnSpecialMissionComplete.RemoveAllOf(this);
    MissionEvents::OnMissionFail.RemoveAllOf(this);
    MissionEvents::OnRegisterMissionData.RemoveAllOf(this);
    MissionEvents::OnRegisterspecialMissionData.RemoveAllOf(this);
    EventManager::OnMissionComplete.RemoveAllOf(this);
    EventManager::OnMissionFail.RemoveAllOf(this);
}

void MissionFinishEvents::MissionEvents_OnMissionComplete() {
    SwitchObjects(enableOnMissionComplete, true);
    SwitchObjects(disableOnMissionComplete, false);
}

// A special mission has its own lists; the ordinary victory lists are not switched by this event.
void MissionFinishEvents::MissionEvents_OnSpecialMissionComplete() {
    SwitchObjects(enableOnSpecialMissionComplete, true);
    SwitchObjects(disableOnSpecialMissionComplete, false);
}

void MissionFinishEvents::MissionEvents_OnMissionFail() {
    SwitchObjects(enableOnMissionFail, true);
    SwitchObjects(disableOnMissionFail, false);
}

// The order matters: MissionComplete comes first, so that the handler below can fill the result
// screens before ShowWinScreen has the win screen shown.
void MissionFinishEvents::MissionCompleteAnimationFinished() {
    EventManager::MissionComplete();
    EventManager::ShowWinScreen();
}

// Same order as for a victory: the result first, then the request for the fail screen.
void MissionFinishEvents::MissionFailAnimationFinished() {
    EventManager::MissionFail();
    EventManager::ShowFailScreen();
}

// An object without a MissionFinishUI is left as it is, so the lists may mix result screens with
// plain objects. An ordinary record takes precedence over a special one if both were registered.
void MissionFinishEvents::FillResultScreen(SceneObject& object) {
    const Ref<MissionFinishUI> screen = object.Find<MissionFinishUI>();
    if (!screen)
        return;
    if (_missionData)
        screen->ShowMissionFinishScreen(*_missionData);
    else if (_specialMissionData)
        screen->ShowSpecialMissionFinishScreen(*_specialMissionData);
    else if (screen->FailType == MissionFinishUI::eFailType::Complete)
        LogError("A won mission's result screen has no mission record to show");
}

// Empty entries in the list are skipped.
void MissionFinishEvents::EventManager_OnMissionComplete() {
    for (const auto& object : enableAfterMissionCompleteAnimation)
        if (object) {
            FillResultScreen(*object);
            object->SetActive(true);
        }
    SwitchObjects(disableAfterMissionCompleteAnimation, false);
}

void MissionFinishEvents::EventManager_OnMissionFail() {
    for (const auto& object : enableAfterMissionFailAnimation)
        if (object) {
            object->SetActive(true);
            FillResultScreen(*object);
        }
    SwitchObjects(disableAfterMissionFailAnimation, false);
}
