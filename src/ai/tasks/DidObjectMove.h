#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"

/// Succeeds while the target is near and has stood within `MoveRadius` of one place for two seconds: the moment to
/// close in on a target that sits still.
class DidObjectMove : public engine::ConditionalTask {
public:
    engine::SharedObject TargetObject;
    engine::SharedFloat MoveRadius{5};
    engine::SharedFloat WithinDistance{45};

    static void Describe(engine::TypeBuilder<DidObjectMove>& type);

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    /// The pause is timed by the clock, since a condition ends, and with it its routines, at every tick.
    void FinishCheck(const engine::SceneObject& target);

    engine::Vec3 lastTargetLocation;
    float radius = 0;
    /// `WithinDistance` squared: beyond it the target is out of reach and its moves are not timed.
    float pauzeDistance = 0;
    bool isStandingStill = false;
    bool checkPending = false;
    double checkDue = 0;
    float distance = 0;
    bool inRange = false;
};
