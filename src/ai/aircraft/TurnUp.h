#pragma once

#include "engine/behavior/Task.h"

/// Pulls the aircraft up, away from the ground, after its attack run.
class TurnUp : public engine::ActionTask {
public:
    static void Describe(engine::TypeBuilder<TurnUp>& /*type*/) {}

protected:
    engine::TaskStatus OnTick() override;
};
