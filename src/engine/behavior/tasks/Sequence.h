#pragma once

#include "engine/behavior/Composite.h"

namespace engine {

/// Runs its children in order while they succeed: fails with the first that fails.
class Sequence : public SequentialComposite {
protected:
    bool Continues(TaskStatus status) const override { return status == TaskStatus::Success; }
};

}
