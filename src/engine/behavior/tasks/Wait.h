#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

namespace engine {

/// Runs for a while of game time, then succeeds.
class WaitTask : public ActionTask {
public:
    SharedFloat waitTime{1};
    /// When set, the wait is drawn anew each start between the two.
    SharedBool randomWait{false};
    SharedFloat randomWaitMin{1};
    SharedFloat randomWaitMax{1};

    static void Describe(TypeBuilder<WaitTask>& type);

protected:
    void OnStarted() override;
    TaskStatus OnTick() override;

private:
    double endTime = 0;
};

}
