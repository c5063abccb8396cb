#pragma once

#include "engine/behavior/Task.h"

namespace engine {

/// Runs until something aborts it.
class Idle : public ActionTask {
protected:
    TaskStatus OnTick() override { return TaskStatus::Running; }
};

}
