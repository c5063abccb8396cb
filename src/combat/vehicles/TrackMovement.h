#pragma once

#include "combat/vehicles/TrackScroller.h"

namespace engine {
class WheeledVehicle;
}

/// Shows a wheeled tank's tracks moving: it scrolls the two track textures by the vehicle's speed, apart in turns,
/// and spins the road wheels with them.
class TrackMovement : public TrackScroller {
public:
    std::vector<engine::Ref<engine::Transform>> LeftWheels;
    std::vector<engine::Ref<engine::Transform>> RightWheels;

    static void Describe(engine::TypeBuilder<TrackMovement>& type);

    /// Finds the tracks once the model is built.
    void Initialize();
    void RotateWheels(const std::vector<engine::Ref<engine::Transform>>& wheels, float direction, float speed);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::WheeledVehicle> controller;
};
