/*
 * Control events only store the latest inputs; the wheels get them on the next physics step. There
 * Pedals turns forward, reverse and the current speed into throttle and brake, and steering alone
 * may add throttle before all four values are handed over.
 */
#include "combat/vehicles/VehicleTouchInput.h"

#include "combat/vehicles/Pedals.h"
#include "core/events/EventManager.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// Below this speed steering alone drives forward, so that a tank can turn from a standstill.
constexpr float SteerAloneSpeed = 3;

}

void VehicleTouchInput::Describe(TypeBuilder<VehicleTouchInput>& type) {
    type.Field("target", &VehicleTouchInput::target);
    type.Field("handbrakeInput", &VehicleTouchInput::handbrakeInput);
}

void VehicleTouchInput::OnEnabled() {
    if (!target)
        target = GetOwner().Find<WheeledVehicle>();
    EventManager::OnBrakeInputChanged.Add(this, &VehicleTouchInput::EventManager_OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Add(this, &VehicleTouchInput::EventManager_OnSteeringInputChanged);
    EventManager::OnThrottleInputChanged.Add(this, &VehicleTouchInput::EventManager_OnThrottleInputChanged);
}

void VehicleTouchInput::OnDisabled() {
    EventManager::OnBrakeInputChanged.Remove(this, &VehicleTouchInput::EventManager_OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Remove(this, &VehicleTouchInput::EventManager_OnSteeringInputChanged);
    EventManager::OnThrottleInputChanged.Remove(this, &VehicleTouchInput::EventManager_OnThrottleInputChanged);
}

void VehicleTouchInput::OnPhysicsStep() {
    if (!target)
        return;
    const float v = target->Speed();
    const Pedals pedals = Pedals::For(v, forwardInput, reverseInput);
    throttleInput = pedals.throttle;
    brakeInput = pedals.brake;
    // The test is on the pedals that came out, not on the raw inputs, so it must follow
    // Pedals::For. With steering at -0.4, no pedal and speed 1 the throttle becomes 1; from speed
    // 3 on the vehicle is left to roll. Negative speeds pass the test too.
    if (steerInput != 0 && brakeInput == 0 && throttleInput == 0 && v < SteerAloneSpeed)
        throttleInput = 1;
    // Written on every step, so a held control keeps working without new events.
    target->SteerInput = steerInput;
    target->ThrottleInput = throttleInput;
    target->BrakeInput = brakeInput;
    target->HandbrakeInput = handbrakeInput;
}
