#pragma once

#include "engine/behavior/movement/NavMovement.h"

/// Drives to a fight position: the one given, or a random one of a global list such as "ObjectivePositions".
/// It succeeds on arrival, and fails when the list has no position left.
class MoveToFightPosition : public engine::NavMovement {
public:
    engine::SharedBool GetPositionFromGlobalVariables;
    engine::SharedText GlobalVariableName;
    engine::SharedTransform FightPosition;
    engine::SharedObjects allPositions;

    static void Describe(engine::TypeBuilder<MoveToFightPosition>& type);

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    void TakeFromGlobals();
    void TakeGiven();

    bool initialised = false;
    bool noGlobalTargets = false;
};
