#pragma once

#include "engine/scene/Component.h"

class Ship;

namespace engine {
class WheeledVehicle;
}

/// Feeds the throttle, brake and steering that a computer-driven unit works out to its wheels, by the same rule
/// that turns "back" into a brake while rolling forward and into reverse from a standstill.
class VehicleAIController : public engine::Component {
public:
    /// The wheels fed; those on the same object when not set.
    engine::Ref<engine::WheeledVehicle> target;

    /// The unit whose inputs are fed: its throttle, brake and steering inputs as it leaves them each frame.
    engine::Ref<Ship> InputData;
    float steerInput = 0;
    float handbrakeInput = 0;
    float forwardInput = 0;
    float reverseInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float currentSpeed = 0;
    float currentRotation = 0;

    static void Describe(engine::TypeBuilder<VehicleAIController>& type);

    void SetThrottleInput(float value);
    void SetBrakeInput(float value);
    void SetSteeringInput(float value);

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};
