#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Body;
class Collider;

/// Walks the upright Body of its object over the ground, and up onto anything lower than its step. The object's
/// origin is at its feet, and its colliders should begin a little above them.
class Walker : public Component {
public:
    /// Where to walk: x to the object's right, y ahead, at most 1 long.
    Vec2 MoveInput;

    /// The speed that it settles at is this times SpeedPerAcceleration.
    float MotorAcceleration = 0.25f;
    static constexpr float SpeedPerAcceleration = 36;

    float StepHeight = 0.6f;

    /// How far ahead of its origin it feels for a step: a little more than its colliders' radius.
    float Reach = 1;

    /// Ground steeper than this, in degrees, cannot be walked up.
    float SlopeLimit = 42;

    LayerMask GroundLayers = LayerMask::All();

    static void Describe(TypeBuilder<Walker>& type);

    Vec3 Velocity() const;

    /// What it stands on; absent in the air.
    Ref<Collider> Ground() const { return ground; }

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void Step();

    Ref<Body> body;
    Ref<Collider> ground;
};

}
