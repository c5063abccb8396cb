#pragma once

#include "combat/vehicles/Enemy.h"
#include "engine/scene/Layers.h"

namespace engine {
class Collider;
class NavAgent;
class RunningRoutine;
class WheeledVehicle;
}
class BoxCollisionEvents;

/// Drives a computer-driven tank or truck along the path that its behaviour tree gives the navigation agent: it
/// turns the agent's desired velocity into steering, throttle and brake each frame, brakes in sharp turns, and
/// backs off for a while when its front runs into something.
class EnemyTankAI : public Enemy {
public:
    bool showDebug = false;
    bool ReverseThrottle = false;
    bool ReverseSteering = false;
    /// Colliders on these layers neither start nor end the reverse manoeuvre. Content gives exactly one layer.
    engine::LayerMask Layer;
    engine::Ref<BoxCollisionEvents> FrontCollision;
    engine::Ref<BoxCollisionEvents> BackCollision;
    /// On a child object, which is pulled back to the vehicle's centre every frame.
    engine::Ref<engine::NavAgent> Navigator;
    engine::Ref<engine::WheeledVehicle> VehicleController;
    bool CanBrakeSharpTurns = true;
    /// Above this speed a turn towards the rear gets no throttle.
    float SharpTurnBrake = 15;
    bool DriveBackwardsIfStuck = true;
    /// Seconds of real time that reversing goes on after the front is free again.
    float DriveBackwardsTime = 1;

    static void Describe(engine::TypeBuilder<EnemyTankAI>& type);

    bool Drivebackwards() const { return drivebackwards; }

    void SetNavAgentPriority(int prio);
    void ResetTank();
    void StartDrivingBack();
    void ResetDrivingBack();
    void OnFrontCollision(engine::Ref<engine::Collider> other, bool entered);
    void OnBackCollision(engine::Ref<engine::Collider> other, bool entered);

    void Navigation() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine DriveForwardAfter(float seconds);

    bool drivebackwards = false;
    engine::Ref<engine::RunningRoutine> _drivingBackDelay;
};
