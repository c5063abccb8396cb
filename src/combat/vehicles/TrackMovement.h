#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class WheeledVehicle;
}

/// Shows a wheeled tank's tracks moving: it scrolls the two track textures by the vehicle's speed, apart in turns,
/// and spins the road wheels with them.
class TrackMovement : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> LeftTrack;
    engine::Ref<engine::MeshRenderer> RightTrack;
    std::vector<engine::Ref<engine::Transform>> LeftWheels;
    std::vector<engine::Ref<engine::Transform>> RightWheels;

    /// Texture scroll a second at full speed, and wheel spin in degrees for each unit of scroll.
    float ScrollSpeed = 1;
    float RotationSpeed = 700;

    /// The inner track's share of the motion in a moving turn, and the scroll of a turn on the spot.
    float CompensationSpeed = 0.5f;
    float OnSpotTurnSpeed = 0.15f;

    float leftOffset = 0;
    float rightOffset = 0;

    static void Describe(engine::TypeBuilder<TrackMovement>& type);

    /// Finds the tracks once the model is built.
    void Initialize();
    void RotateWheels(const std::vector<engine::Ref<engine::Transform>>& wheels, float direction, float speed);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::WheeledVehicle> controller;
    bool initialized = false;
};
