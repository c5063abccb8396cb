/*
 * Steers a wheeled vehicle by the wishes of a navigation agent and reacts to its front and back
 * collision boxes. A front contact sets the reverse flags, which Navigation reads each frame to
 * flip steering and throttle. The flags are cleared either by a delayed routine once the front is
 * free or at once when the back hits something.
 */
#include "ai/units/EnemyTankAI.h"

#include "core/events/BoxCollisionEvents.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

/// Below this ground speed the agent has nowhere to go.
constexpr float LeastDesiredSpeed = 0.2f;

}

void EnemyTankAI::Describe(TypeBuilder<EnemyTankAI>& type) {
    type.Base<Enemy>();
    type.Field("showDebug", &EnemyTankAI::showDebug);
    type.Field("ReverseThrottle", &EnemyTankAI::ReverseThrottle);
    type.Field("ReverseSteering", &EnemyTankAI::ReverseSteering);
    type.Field("Layer", &EnemyTankAI::Layer);
    type.Field("FrontCollision", &EnemyTankAI::FrontCollision);
    type.Field("BackCollision", &EnemyTankAI::BackCollision);
    type.Field("Navigator", &EnemyTankAI::Navigator);
    type.Field("VehicleController", &EnemyTankAI::VehicleController);
    type.Field("CanBrakeSharpTurns", &EnemyTankAI::CanBrakeSharpTurns);
    type.Field("SharpTurnBrake", &EnemyTankAI::SharpTurnBrake);
    type.Field("DriveBackwardsIfStuck", &EnemyTankAI::DriveBackwardsIfStuck);
    type.Field("DriveBackwardsTime", &EnemyTankAI::DriveBackwardsTime);
    type.Method("SetNavAgentPriority", &EnemyTankAI::SetNavAgentPriority);
    type.Method("ResetTank", &EnemyTankAI::ResetTank);
    type.Method("StartDrivingBack", &EnemyTankAI::StartDrivingBack);
    type.Method("ResetDrivingBack", &EnemyTankAI::ResetDrivingBack);
    type.Method("OnFrontCollision", &EnemyTankAI::OnFrontCollision);
    type.Method("OnBackCollision", &EnemyTankAI::OnBackCollision);
}

void EnemyTankAI::OnWake() {
    // References that are already set are kept; the search fills in the missing ones.
    if (!Navigator)
        Navigator = GetOwner().FindInChildren<NavAgent>(Search::IncludeInactive);
    if (!VehicleController)
        VehicleController = GetOwner().Find<WheeledVehicle>();
}

void EnemyTankAI::OnEnabled() {
    Enemy::OnEnabled();
    if (FrontCollision)
        FrontCollision->OnCollision.Add(this, &EnemyTankAI::OnFrontCollision);
    if (BackCollision)
        BackCollision->OnCollision.Add(this, &EnemyTankAI::OnBackCollision);
}

// Takes back both handlers added in OnEnabled, then brakes, because otherwise the vehicle would
// keep the last throttle that Navigation wrote.
void EnemyTankAI::OnDisabled() {
    if (FrontCollision)
        FrontCollision->OnCollision.Remove(this, &EnemyTankAI::OnFrontCollision);
    if (BackCollision)
        BackCollision->OnCollision.Remove(this, &EnemyTankAI::OnBackCollision);
    ResetTank();
}

void EnemyTankAI::OnDestroyed() {
    // Stop is given only to an agent that is on the navigation mesh.
    if (Navigator && Navigator->IsOnMesh())
        Navigator->Stop();
}

void EnemyTankAI::OnFrame() {
    Enemy::OnFrame();
    Navigation();
    // Left out when the agent sits on the vehicle itself, since the reset would then move the
    // whole vehicle to its parent's origin.
    if (Navigator && &Navigator->GetOwner() != &GetOwner())
        Navigator->GetTransform().SetLocalPosition(Vec3(0));
}

void EnemyTankAI::SetNavAgentPriority(int prio) {
    if (Navigator)
        Navigator->SetAvoidancePriority(prio);
}

void EnemyTankAI::ResetTank() {
    if (!VehicleController)
        return;
    VehicleController->ThrottleInput = 0;
    VehicleController->BrakeInput = 1;
}

// Works out one set of inputs per call, keeping copies in `steerInput`, `brakeInput` and
// `throttleInput`. Without an agent or a controller nothing is written, and the controller keeps
// its last inputs.
void EnemyTankAI::Navigation() {
    if (!Navigator || !VehicleController)
        return;
    const Vec3 velocity = Navigator->DesiredVelocity();
    const float groundSpeed = Length(Vec3(velocity.x, 0, velocity.z));
    const Vec3 direction = Normalized(velocity);
    if (showDebug)
        LogInfo("{} wants to go ({}, {}, {})", LogName(), direction.x, direction.y, direction.z);

    // On level ground this is the sine of the angle to the wanted direction: 30 degrees to the
    // right gives 0.5, 90 degrees gives 1, and left is negative.
    float steering = Dot(direction, GetTransform().Right());
    if (ReverseSteering)
        steering = -steering;
    steerInput = steering;
    VehicleController->SteerInput = steering;

    // Full brake or none: below the least speed the vehicle is held still, which matches the zero
    // throttle chosen below.
    brakeInput = groundSpeed >= LeastDesiredSpeed ? 0.0f : 1.0f;
    VehicleController->BrakeInput = brakeInput;

    float throttle = groundSpeed >= LeastDesiredSpeed ? 1.0f : 0.0f;
    const float facing = Dot(direction, GetTransform().Forward());
    // A negative `facing` means that the goal lies in the rear half. At low speed a value of -0.5
    // gives a throttle of 0.75, and straight behind gives 0.5; above SharpTurnBrake the vehicle
    // rolls without throttle until it is slow enough to turn.
    if (facing < 0 && CanBrakeSharpTurns)
        throttle = VehicleController->Speed() > SharpTurnBrake ? 0.0f : Lerp(1.0f, 0.5f, std::abs(facing));
    // Comes last, so a throttle already reduced for a sharp turn is flipped as well: 0.75 becomes
    // -0.75.
    if (ReverseThrottle)
        throttle = -throttle;
    throttleInput = throttle;
    VehicleController->ThrottleInput = throttle;
}

void EnemyTankAI::StartDrivingBack() {
    ReverseThrottle = true;
    ReverseSteering = true;
    drivebackwards = true;
}

// Ends the manoeuvre at once and also stops the remembered routine, which could otherwise clear
// the flags of a later manoeuvre too early.
void EnemyTankAI::ResetDrivingBack() {
    ReverseThrottle = false;
    ReverseSteering = false;
    drivebackwards = false;
    if (_drivingBackDelay)
        StopRoutine(_drivingBackDelay);
}

Routine EnemyTankAI::DriveForwardAfter(float seconds) {
    co_await RealSeconds(seconds);
    // Clears the same flags as ResetDrivingBack but does not call it, since that would ask to stop
    // the very routine that is running here.
    ReverseThrottle = false;
    ReverseSteering = false;
    drivebackwards = false;
}

void EnemyTankAI::OnFrontCollision(Ref<Collider> other, bool entered) {
    if (!DriveBackwardsIfStuck || !other)
        return;
    // Adding the other object's layer leaves the mask unchanged exactly when the mask already
    // holds it: 0100 with 0100 stays 0100 and is ignored, while 0001 makes 0101 and counts.
    // Triggers are ignored too.
    if ((Layer | LayerMask::Of(other->GetOwner().Layer())) == Layer || other->IsTrigger())
        return;
    // Contact starts reversing; the end of contact only starts the countdown, so the vehicle gains
    // some room before it drives forward again.
    if (entered)
        StartDrivingBack();
    else
        // An earlier pending end still runs: only the latest is remembered.
        _drivingBackDelay = StartRoutine(DriveForwardAfter(DriveBackwardsTime));
}

void EnemyTankAI::OnBackCollision(Ref<Collider> other, bool entered) {
    if (!DriveBackwardsIfStuck || !other || !entered)
        return;
    // Relies on `Layer` holding a single layer: 0100 against 0100 gives 0100 and is ignored, while
    // 0001 gives 0 and ends the reversing.
    if ((Layer & LayerMask::Of(other->GetOwner().Layer())) == Layer)
        return;
    ResetDrivingBack();
}
