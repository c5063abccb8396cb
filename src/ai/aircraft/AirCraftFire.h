#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

class IFireLoad;

/// Drops or fires the aircraft's load at the target.
class AirCraftFire : public engine::ActionTask {
public:
    engine::SharedTransform Target;

    static void Describe(engine::TypeBuilder<AirCraftFire>& type);

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    engine::Ref<IFireLoad> load;
};
