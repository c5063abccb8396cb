#pragma once

#include "combat/damage/DestroyFxHealth.h"

/// The death of a computer-driven enemy vehicle: the kill is announced, perhaps a pickup dropped, and the vehicle
/// is wrecked.
class EnemyHealth : public DestroyFxHealth {
public:
    bool DropPickup = true;

    static void Describe(engine::TypeBuilder<EnemyHealth>& type);

protected:
    void Death() override;
};
