/*
 * Moves a vehicle by a simple model: the pedals set a target speed, the current speed approaches
 * it, and the turn rate follows the steering and the speed. Inputs last for one Navigation step,
 * so whoever steers must supply them again before the next.
 */
#include "combat/vehicles/Ship.h"

#include "core/events/EventManager.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// At a standstill a vehicle still turns at this share of its turn rate.
constexpr float TurnShareAtRest = 0.4f;

}

void Ship::Describe(TypeBuilder<Ship>& type) {
    type.Field("Speed", &Ship::Speed);
    type.Field("Acceleration", &Ship::Acceleration);
    type.Field("RotationSpeed", &Ship::RotationSpeed);
    type.Method("ResetSpeed", &Ship::ResetSpeed);
}

void Ship::OnEnabled() {
    rigidbody = GetOwner().Find<Body>();
}

void Ship::SetShipSize(float size) {
    shipSize = size;
    EventManager::RegisterShipSize(GetTransform(), size);
}

void Ship::IncreaseSpeed(float amount, float seconds) {
    speedIncrease = amount;
    CallAfter(seconds, [this] { ResetSpeed(); });
}

void Ship::Navigation() {
    // With Speed 10 and a bonus of 5, full throttle aims at 15 and full brake at -15, which is
    // reverse.
    const float target = (Speed + speedIncrease) * (throttleInput - brakeInput);
    if (currentSpeed != target) {
        // Without the brake a vehicle does not slow down by itself.
        const float rate = currentSpeed > target && brakeInput == 0 ? 0 : Acceleration;
        // The hook below runs whenever speed and target differ, even when the rate is 0 and the
        // speed stays.
        currentSpeed = MoveTowards(currentSpeed, target, rate * DeltaTime());
        OnSpeedChanged();
    }
    // Measured against Speed without the bonus, so it can pass 1; the clamp below limits its
    // effect. A Speed of 0 must not divide.
    const float fraction = Speed != 0 ? currentSpeed / Speed : 0;
    // At rest and in reverse the turn is mirrored. With RotationSpeed 60 and full steering, the
    // target is -24 degrees a second at rest and 54 at half speed forward.
    const float side = fraction == 0 ? -1.0f : (fraction > 0 ? 1.0f : -1.0f);
    const float turnTarget = RotationSpeed * steerInput * Clamp01(std::abs(fraction) + TurnShareAtRest) * side;
    currentRotation = MoveTowards(currentRotation, turnTarget, RotationSpeed * DeltaTime());
    GetTransform().Rotate({0, currentRotation * DeltaTime(), 0});
    steerInput = throttleInput = brakeInput = 0;
}
