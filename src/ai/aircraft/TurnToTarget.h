#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

class AirCraftController;

/// Banks the aircraft towards its target, and flies straight once the target is within ten degrees of the nose.
class TurnToTarget : public engine::ActionTask {
public:
    engine::SharedTransform Target;

    static void Describe(engine::TypeBuilder<TurnToTarget>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    engine::Ref<AirCraftController> aircraft;
};
