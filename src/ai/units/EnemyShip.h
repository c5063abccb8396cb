#pragma once

#include "combat/vehicles/CharacterShip.h"

namespace engine {
class NavAgent;
}

/// A ship-type unit: it turns the navigation agent's desired velocity into throttle, brake and steering outputs,
/// which the vehicle AI input adapter hands to the vehicle physics.
class EnemyShip : public CharacterShip {
public:
    engine::Ref<engine::NavAgent> Navigator;
    float shipSteeringInput = 0;
    float shipThrottleInput = 0;
    float shipBrakeInput = 0;

    static void Describe(engine::TypeBuilder<EnemyShip>& type);

    void Navigation() override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
