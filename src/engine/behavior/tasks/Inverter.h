#pragma once

#include "engine/behavior/Decorator.h"

namespace engine {

/// Turns its child's success into failure and its failure into success.
class Inverter : public Decorator {
protected:
    TaskStatus OnTick() override {
        const TaskStatus status = RunChild();
        return status == TaskStatus::Running
                   ? status
                   : (status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success);
    }
};

}
