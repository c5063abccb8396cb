#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Body;

/// Carries the Body of its object on four sprung wheels and drives it as a tracked vehicle is driven: steering asks
/// for a rate of turn rather than for a wheel angle. At rest the object's origin lies on the ground. While the
/// component is disabled the wheels still carry the body, with the brakes on.
class WheeledVehicle : public Component {
public:
    /// Steering and throttle lie in -1..1, the brakes in 0..1. Steering to the right while backing swings the tail
    /// to the right, as in a car.
    float SteerInput = 0;
    float ThrottleInput = 0;
    float BrakeInput = 0;
    float HandbrakeInput = 0;

    float TopSpeedForward = 10;
    float TopSpeedReverse = 10;

    /// The most sideways or driving force, as a multiple of the weight.
    float TyreFriction = 2;
    float MaxBrakeForce = 40000;

    /// Scales how tightly the vehicle may turn at its top speed.
    float SteeringLimitRatio = 1.5f;

    /// In 0..1: how firmly the body is kept from leaning in turns.
    float AntiRoll = 0.3f;

    /// What full throttle gives from rest, and what rolling without it takes, in metres a second squared.
    float Acceleration = 9;
    float RollingDrag = 5;

    /// The degrees a second of a full turn, and the steering input that asks for it.
    float TurnRate = 70;
    float FullSteerInput = 1;

    /// The distances between the wheels, across and along.
    float TrackWidth = 2.8f;
    float Wheelbase = 4.4f;

    /// What the wheels can stand on.
    LayerMask GroundLayers = LayerMask::All();

    static void Describe(TypeBuilder<WheeledVehicle>& type);

    /// In metres a second along the vehicle; negative when it rolls backwards.
    float Speed() const { return speed; }

    /// How many wheels touch the ground.
    int GroundedWheels() const { return groundedWheels; }

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    struct Footing;

    void Step();
    Footing CarryOnSprings();
    void Drive(const Footing& footing);
    void Steer(const Footing& footing);
    float WantedAcceleration() const;

    Ref<Body> body;
    float speed = 0;
    int groundedWheels = 0;
};

}
