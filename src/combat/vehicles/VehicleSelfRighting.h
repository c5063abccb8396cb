#pragma once

#include "engine/scene/Component.h"

class Health;

namespace engine {
class Body;
class WheeledVehicle;
}

/// Puts a tank that lies still with no track on the ground back on its tracks.
class VehicleSelfRighting : public engine::Component {
public:
    /// Seconds between two looks.
    static constexpr float UPDATE_FREQUENCY = 1;

    static void Describe(engine::TypeBuilder<VehicleSelfRighting>& type);

protected:
    void OnFirstFrame() override;

private:
    engine::Routine SelfRightingCheck();
    engine::Routine SetVehicleUpright();
    bool IsStuck() const;

    engine::Ref<engine::Body> vehicleRigidbody;
    engine::Ref<engine::WheeledVehicle> vehicleController;
    engine::Ref<Health> health;
};
