/*
 * Maps one speed stat onto five wheel settings by linear blending between the limits in the
 * header, and does nothing on an object without a WheeledVehicle.
 */
#include "combat/vehicles/SetVehicleStats.h"

#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void SetVehicleStats::Describe(TypeBuilder<SetVehicleStats>& type) {
    type.Method("PassVehicleSpeed", &SetVehicleStats::PassVehicleSpeed);
}

void SetVehicleStats::PassVehicleSpeed(float s) {
    const Ref<WheeledVehicle> wheels = GetOwner().Find<WheeledVehicle>();
    if (!wheels)
        return;
    // A stat of 0.5 gives a top speed of 10 both ways; 1.2 would give 17.
    wheels->TopSpeedForward = wheels->TopSpeedReverse = MIN_SPEED + (MAX_SPEED - MIN_SPEED) * s;
    wheels->TyreFriction = TIRE_GRIP_MIN + (TYRE_GRIP_MAX - TIRE_GRIP_MIN) * s;
    wheels->MaxBrakeForce = BRAKE_FORCE_MIN + (BRAKE_FORCE_MAX - BRAKE_FORCE_MIN) * s;
    // The limit falls as the stat rises, from 2.0 at 0 to 1.1 at 1, unlike the other settings.
    wheels->SteeringLimitRatio = STEERING_LIMIT_MIN + (STEERING_LIMIT_MAX - STEERING_LIMIT_MIN) * s;
    wheels->AntiRoll = ANTI_ROLL_MIN + (ANTI_ROLL_MAX - ANTI_ROLL_MIN) * s;
}
