#pragma once

#include "engine/behavior/Decorator.h"
#include "engine/behavior/Shared.h"

namespace engine {

/// Runs its child a number of times, or for ever, one run a tick at most; succeeds when the count is done.
class Repeater : public Decorator {
public:
    SharedInt count{1};
    SharedBool repeatForever{false};
    /// Fails at the child's first failure.
    SharedBool endOnFailure{false};

    static void Describe(TypeBuilder<Repeater>& type);

protected:
    void OnStarted() override { runs = 0; }
    TaskStatus OnTick() override;

private:
    int runs = 0;
};

}
