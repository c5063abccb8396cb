/*
 * Runs the lesson as a chain of waits on top of the inherited pages: distance driven leads to
 * BeginTurning, time spent turning to BeginTarget, and a completed mission to the closing step.
 * OnFrame does the measuring, while the axis events only record whether the camera is moving.
 * Handlers are added when their step begins and removed when it ends.
 */
#include "missions/tutorial/SteeringTutorial.h"

#include "combat/vehicles/Player.h"
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/physics/Body.h"
#include "engine/physics/Walker.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"
#include "missions/tutorial/GUIInputController.h"

using namespace engine;

namespace {

constexpr float DriveDistance = 30;
constexpr float TurnSeconds = 3;

// Pages count from 0: page 1 teaches turning by touch, page 2 turning by the other controls, and
// both ways meet again at page 3.
constexpr int TouchTurnPage = 1;
constexpr int TargetPage = 3;

/// What the first page leaves out, until each is taught.
constexpr std::array HiddenAtStart{"Radar",
                                   "MissionObjectives",
                                   "Status",
                                   "Targetting",
                                   "NewControls/Fire",
                                   "NewControls/Power-Ups",
                                   "NewControls/Pauze",
                                   "NewControls/FireBTN",
                                   "NewControls/Boost",
                                   "NewControls/Zoom"};

}

void SteeringTutorial::Describe(TypeBuilder<SteeringTutorial>& type) {
    type.Base<UIPageSequence>();
    type.Field("Target", &SteeringTutorial::Target);
}

void SteeringTutorial::OnFirstFrame() {
    // With no object tagged Player both references stay empty and no distance is ever added up.
    if (const Ref<SceneObject> vehicle = GetWorld().FindByTag("Player")) {
        player = vehicle->Find<::Player>();
        characterController = vehicle->Find<Walker>();
    }
    if (GUIInputController::Instance)
        for (const char* part : HiddenAtStart)
            GUIInputController::Instance->TurnOffByName(part);
    if (Target)
        Target->SetActive(false);
}

void SteeringTutorial::OnFrame() {
    if (player) {
        if (const Ref<Body> body = player->Rigidbody())
            tempDist += body->Velocity().z * DeltaTime();
        if (characterController)
            tempDist += glm::length(characterController->Velocity()) * DeltaTime();
        // The body's z velocity is signed, so driving back undoes driving forward; the absolute
        // value lets either direction count, and a sum of -31 passes the limit of 30.
        DistanceChecker = std::abs(tempDist);
        // The distance can stay past the limit for many frames. The two flags, one for the turning
        // step and one for after it, keep BeginTurning from adding its handlers again.
        if (DistanceChecker > DriveDistance && !turning && !rotationDone)
            BeginTurning();
    }
    if (IsMovingScreen) {
        // Time adds up over separate turns and is not reset when the camera rests: 2 s, a pause
        // and just over 1 s more complete the step.
        ScreenTimer += DeltaTime();
        if (ScreenTimer > TurnSeconds) {
            // BeginTarget removes the handlers that could clear this flag, so it is cleared here;
            // left set, it would start the target step again on the next frame.
            IsMovingScreen = false;
            BeginTarget();
        }
    }
}

void SteeringTutorial::BeginTurning() {
    turning = true;
    EventManager::OnXAccelerationChanged.Add(this, &SteeringTutorial::EventManager_OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Add(this, &SteeringTutorial::EventManager_OnYAccelerationChanged);
    if (Account::Instance().RotateControls() == ControlType::Touch)
        SkipTo(TouchTurnPage);
    else
        SkipTo(TouchTurnPage + 1);
}

// Either axis turns the camera; a still one must not hide a turn of the other.
void SteeringTutorial::EventManager_OnXAccelerationChanged(float value) {
    turnX = value;
    IsMovingScreen = turnX != 0 || turnY != 0;
}

void SteeringTutorial::EventManager_OnYAccelerationChanged(float value) {
    turnY = value;
    IsMovingScreen = turnX != 0 || turnY != 0;
}

void SteeringTutorial::BeginTarget() {
    if (Target)
        Target->SetActive(true);
    StopFollowingTurns();
    // Next from page 1 would land on page 2, the turning page for the other controls, so touch
    // skips over it.
    if (Account::Instance().RotateControls() == ControlType::Touch)
        SkipTo(TargetPage);
    else
        Next();
    rotationDone = true;
    if (GUIInputController::Instance)
        GUIInputController::Instance->TurnOnByName("Radar");
    MissionEvents::OnMissionComplete.Add(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
    MissionEvents::OnSpecialMissionComplete.Add(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
}

void SteeringTutorial::StopFollowingTurns() {
    turning = false;
    EventManager::OnXAccelerationChanged.Remove(this, &SteeringTutorial::EventManager_OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Remove(this, &SteeringTutorial::EventManager_OnYAccelerationChanged);
}

void SteeringTutorial::MissionEvents_OnMissionComplete() {
    Next();
    // Both events share this handler, so both are dropped after the first; a second completion
    // would step the pages once more.
    MissionEvents::OnMissionComplete.Remove(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
    MissionEvents::OnSpecialMissionComplete.Remove(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
}

void SteeringTutorial::OnDisabled() {
    // The lesson can be disabled during any step, so the handlers of every step are removed here,
    // whichever were added.
    StopFollowingTurns();
    MissionEvents::OnMissionComplete.Remove(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
    MissionEvents::OnSpecialMissionComplete.Remove(this, &SteeringTutorial::MissionEvents_OnMissionComplete);
}
