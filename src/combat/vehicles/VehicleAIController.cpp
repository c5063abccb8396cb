/*
 * Carries driving inputs from a Ship to a WheeledVehicle. Each frame copies and limits the inputs
 * of InputData; each physics step turns them into pedals and writes them to the wheels. The values
 * stay in members between the two, because frames and physics steps need not alternate.
 */
#include "combat/vehicles/VehicleAIController.h"

#include "combat/vehicles/Pedals.h"
#include "combat/vehicles/Ship.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void VehicleAIController::Describe(TypeBuilder<VehicleAIController>& type) {
    type.Field("target", &VehicleAIController::target);
    type.Field("InputData", &VehicleAIController::InputData);
    type.Field("handbrakeInput", &VehicleAIController::handbrakeInput);
}

void VehicleAIController::OnEnabled() {
    // A target that is already set is kept; otherwise the wheels are sought on the same object.
    if (!target)
        target = GetOwner().Find<WheeledVehicle>();
}

void VehicleAIController::SetThrottleInput(float value) {
    forwardInput = Clamp01(value);
}

void VehicleAIController::SetBrakeInput(float value) {
    reverseInput = Clamp01(value);
}

void VehicleAIController::SetSteeringInput(float value) {
    steerInput = Clamp(value, -1, 1);
}

void VehicleAIController::OnFrame() {
    // Without a source, the values last given through the setters stay in force.
    if (!InputData)
        return;
    currentSpeed = InputData->CurrentSpeed();
    currentRotation = InputData->RotationSpeed;
    SetThrottleInput(InputData->throttleInput);
    SetBrakeInput(InputData->brakeInput);
    SetSteeringInput(InputData->steerInput);
}

void VehicleAIController::OnPhysicsStep() {
    if (!target)
        return;
    // Forward and reverse are wishes, not pedals: the present speed also helps decide how much
    // throttle and brake they become.
    const Pedals pedals = Pedals::For(target->Speed(), forwardInput, reverseInput);
    throttleInput = pedals.throttle;
    brakeInput = pedals.brake;
    target->SteerInput = steerInput;
    target->ThrottleInput = throttleInput;
    target->BrakeInput = brakeInput;
    target->HandbrakeInput = handbrakeInput;
}
