#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

class AirCraftController;

/// Opens the throttle, and closes it on the final approach, nearer than `DistanceToDeAccelerate` to the target.
class Throttle : public engine::ActionTask {
public:
    engine::SharedTransform Target;
    float DistanceToDeAccelerate = 0;
    engine::SharedBool ForceThrottle;

    static void Describe(engine::TypeBuilder<Throttle>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    engine::Ref<AirCraftController> aircraft;
};
