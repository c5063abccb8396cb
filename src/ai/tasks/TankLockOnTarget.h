#pragma once

#include "ai/tasks/GunTask.h"

/// Aims every matching gun at the target, and succeeds once all are on it and the target is in sight.
class TankLockOnTarget : public GunTask {
public:
    engine::SharedBool TargetInSight;

    static void Describe(engine::TypeBuilder<TankLockOnTarget>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;
};
