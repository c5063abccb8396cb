#pragma once

#include "engine/behavior/Composite.h"

namespace engine {

/// Runs all its children at once: succeeds as soon as one succeeds, and fails when all have failed.
class ParallelSelector : public ParallelComposite {
protected:
    TaskStatus Decides() const override { return TaskStatus::Success; }
};

}
