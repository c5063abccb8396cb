#pragma once

#include "ai/tasks/GunTask.h"
#include "engine/scene/Layers.h"

/// Succeeds when a matching weapon group has a clear line of fire to the target; with `CanFail` a blocked group
/// fails it at once.
class TankCanHitTarget : public GunTask {
public:
    engine::LayerMask LayerMask;
    bool CanFail = true;

    static void Describe(engine::TypeBuilder<TankCanHitTarget>& type);

protected:
    engine::TaskStatus OnTick() override;
};
