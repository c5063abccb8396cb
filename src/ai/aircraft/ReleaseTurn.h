#pragma once

#include "engine/behavior/Task.h"

/// Levels the aircraft out of its turn.
class ReleaseTurn : public engine::ActionTask {
public:
    static void Describe(engine::TypeBuilder<ReleaseTurn>& /*type*/) {}

protected:
    engine::TaskStatus OnTick() override;
};
