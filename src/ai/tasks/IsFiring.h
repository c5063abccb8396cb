#pragma once

#include "engine/behavior/Task.h"

class IFireLoad;

/// Succeeds while the weapon load of the tree's object is firing.
class IsFiring : public engine::ConditionalTask {
public:
    static void Describe(engine::TypeBuilder<IsFiring>& /*type*/) {}

protected:
    void OnCreated() override;
    engine::TaskStatus OnTick() override;

private:
    engine::Ref<IFireLoad> load;
};
