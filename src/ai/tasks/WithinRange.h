#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

/// Succeeds while the target is nearer than `Distance`, optionally measured on the ground plane.
class WithinRange : public engine::ConditionalTask {
public:
    engine::SharedTransform Target;
    float Distance = 0;
    bool DiscardY = false;

    static void Describe(engine::TypeBuilder<WithinRange>& type);

protected:
    engine::TaskStatus OnTick() override;
};
