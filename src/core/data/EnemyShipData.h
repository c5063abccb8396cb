#pragma once

#include "core/data/ShipDataObject.h"

/// The flat stats of a model when the computer drives it, before the mission's difficulty scales them.
class EnemyShipData : public ShipDataObject {
public:
    /// The cash that killing it is worth.
    int DestructionReward = 0;
    float Damage = 0;

    /// The least seconds between two shots.
    float FireRate = 0;
    float Range = 0;
    float Health = 0;
    float Speed = 0;

    static void Describe(engine::TypeBuilder<EnemyShipData>& type);
};
