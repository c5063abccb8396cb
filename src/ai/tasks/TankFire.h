#pragma once

#include "ai/tasks/GunTask.h"

/// Fires the first matching weapon group at the target's nearest point.
class TankFire : public GunTask {
public:
    bool UseSpread = false;

    static void Describe(engine::TypeBuilder<TankFire>& type);

protected:
    engine::TaskStatus OnTick() override;
};
