#pragma once

#include "engine/behavior/Composite.h"

namespace engine {

/// Runs its children in order until one succeeds: fails when all have failed.
class Selector : public SequentialComposite {
protected:
    bool Continues(TaskStatus status) const override { return status == TaskStatus::Failure; }
};

}
