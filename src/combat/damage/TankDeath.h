#pragma once

#include "combat/damage/Death.h"

/// A tank's death: it is over at once for whoever waits, the tank stops where it is, and it is removed after a
/// while of game time.
class TankDeath : public Death {
public:
    float TimeBeforeDespawn = 5;

    static void Describe(engine::TypeBuilder<TankDeath>& type);

    void DoDeath() override;

private:
    engine::Routine Despawn();
};
