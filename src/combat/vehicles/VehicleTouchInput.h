#pragma once

#include "engine/scene/Component.h"

namespace engine {
class WheeledVehicle;
}

/// Feeds the player's throttle, brake and steering to the vehicle's wheels, so that the one "back" control brakes
/// while the vehicle rolls forward and drives it backwards from a standstill.
class VehicleTouchInput : public engine::Component {
public:
    /// The wheels fed; those on the same object when not set.
    engine::Ref<engine::WheeledVehicle> target;
    float steerInput = 0;
    float handbrakeInput = 0;
    float forwardInput = 0;
    float reverseInput = 0;

    /// What the wheels were last given.
    float throttleInput = 0;
    float brakeInput = 0;

    static void Describe(engine::TypeBuilder<VehicleTouchInput>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

private:
    void EventManager_OnThrottleInputChanged(float item) { forwardInput = item; }
    void EventManager_OnBrakeInputChanged(float item) { reverseInput = item; }
    void EventManager_OnSteeringInputChanged(float item) { steerInput = item; }
};
