#pragma once

#include "engine/behavior/Decorator.h"

namespace engine {

/// Succeeds once its child is done, however it ended.
class ReturnSuccess : public Decorator {
protected:
    TaskStatus OnTick() override {
        return RunChild() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
    }
};

}
