/*
 * Converts the agent's desired velocity, seen from the ship's own axes, into three control values
 * each frame. The agent acts as a guide: when it sits on another object it is put back to its
 * local origin after its velocity has been read.
 */
#include "ai/units/EnemyShip.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

void EnemyShip::Describe(TypeBuilder<EnemyShip>& type) {
    type.Base<CharacterShip>();
    type.Field("Navigator", &EnemyShip::Navigator);
    type.Field("shipSteeringInput", &EnemyShip::shipSteeringInput);
    type.Field("shipThrottleInput", &EnemyShip::shipThrottleInput);
    type.Field("shipBrakeInput", &EnemyShip::shipBrakeInput);
}

void EnemyShip::OnFirstFrame() {
    if (!Navigator)
        Navigator = GetOwner().FindInChildren<NavAgent>(Search::IncludeInactive);
    // Copied once, so a later change of `Speed` does not reach the agent from here.
    if (Navigator)
        Navigator->Speed = Speed;
}

void EnemyShip::OnFrame() {
    Navigation();
    if (Navigator && &Navigator->GetOwner() != &GetOwner())
        Navigator->GetTransform().SetLocalPosition(Vec3(0));
}

void EnemyShip::Navigation() {
    if (!Navigator)
        return;
    const Vec3 local = GetTransform().DirectionToLocal(Navigator->DesiredVelocity());
    if (currentSpeed != local.z)
        currentSpeed = Lerp(currentSpeed, local.z, DeltaTime() * Acceleration);
    shipThrottleInput = 0;
    shipBrakeInput = 0;
    // A sideways velocity of 10 gives full steering; 5 gives 0.5.
    shipSteeringInput = Clamp(local.x / 10, -1.0f, 1.0f);
    // Sideways demand takes away push: z 3.5 with x 3 gives 0.5, and z 3 with x 4 gives 0, which
    // leaves steering alone.
    const float push = Clamp(std::abs(local.z) - std::abs(local.x), 0.0f, 1.0f);
    if (local.z > 0)
        shipThrottleInput = push;
    else
        shipBrakeInput = push;
    if (currentRotation != local.x)
        currentRotation = Lerp(currentRotation, local.x, DeltaTime() * RotationSpeed);
}
