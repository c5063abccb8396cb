#pragma once

#include "engine/behavior/Composite.h"

namespace engine {

/// Runs all its children at once: fails as soon as one fails, and succeeds when all have succeeded.
class Parallel : public ParallelComposite {
protected:
    TaskStatus Decides() const override { return TaskStatus::Failure; }
};

}
