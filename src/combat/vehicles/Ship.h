#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

/// The base of every vehicle: it keeps the vehicle's body and size, and a simple speed and turn model driven by
/// throttle, brake and steering, with a temporary speed bonus. Ship-type units move by that model; the player's
/// vehicle is moved by its wheels or its legs instead.
class Ship : public engine::Component {
public:
    /// The top speed of the movement model; for the player's vehicle the speed stat in 0..1.
    float Speed = 0;

    /// How fast the speed follows its target, per second.
    float Acceleration = 0;

    /// The top turn rate in degrees a second, and how fast the turn rate follows its target.
    float RotationSpeed = 0;

    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float currentSpeed = 0;

    /// Degrees a second.
    float currentRotation = 0;

    /// Added to Speed while a speed bonus lasts.
    float speedIncrease = 0;

    static void Describe(engine::TypeBuilder<Ship>& type);

    engine::Ref<engine::Body> Rigidbody() const { return rigidbody; }
    float ShipSize() const { return shipSize; }
    float CurrentSpeed() const { return currentSpeed; }

    /// Sets the size, the largest half-extent of the model, and announces it.
    void SetShipSize(float size);

    /// Replaces any running bonus; the first of the running timers to end clears it.
    void IncreaseSpeed(float amount, float seconds);

    /// Clears the speed bonus.
    void ResetSpeed() { speedIncrease = 0; }

    /// One step of the movement model: follows the inputs, turns the vehicle, and clears the inputs.
    virtual void Navigation();

protected:
    void OnEnabled() override;
    virtual void OnSpeedChanged() {}

private:
    engine::Ref<engine::Body> rigidbody;
    float shipSize = 0;
};
