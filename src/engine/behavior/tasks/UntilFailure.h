#pragma once

#include "engine/behavior/Decorator.h"

namespace engine {

/// Runs its child again and again until it fails, and then succeeds.
class UntilFailure : public Decorator {
protected:
    TaskStatus OnTick() override {
        return RunChild() == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
    }
};

}
