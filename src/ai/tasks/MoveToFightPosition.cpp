/*
 * Sends the unit to one position and waits for it to arrive. The position is either given or
 * picked at random from a global list, and both ways set initialised together with the
 * destination. A tick replaces a listed position that has gone, then tests for an empty list, then
 * for arrival, and last retries a start that found no position.
 */
#include "ai/tasks/MoveToFightPosition.h"

#include "engine/base/Log.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Squared, so arrival means within about 2.24 of the position.
constexpr float ArrivedSquared = 5;

}

void MoveToFightPosition::Describe(TypeBuilder<MoveToFightPosition>& type) {
    type.Base<NavMovement>();
    type.Field("GetPositionFromGlobalVariables", &MoveToFightPosition::GetPositionFromGlobalVariables);
    type.Field("GlobalVariableName", &MoveToFightPosition::GlobalVariableName);
    type.Field("FightPosition", &MoveToFightPosition::FightPosition);
    type.Field("allPositions", &MoveToFightPosition::allPositions);
}

void MoveToFightPosition::OnStarted() {
    NavMovement::OnStarted();
    if (GetPositionFromGlobalVariables.Get())
        TakeFromGlobals();
    else
        TakeGiven();
}

void MoveToFightPosition::TakeGiven() {
    const Ref<Transform> position = FightPosition.Get();
    if (!position) {
        LogWarning("Behavoir MoveToFightPosition: position not set ");
        return;
    }
    initialised = true;
    SetDestination(position->Position());
}

void MoveToFightPosition::TakeFromGlobals() {
    // Only positions that still exist count; a missing list counts as an empty one.
    const Variable global = GetWorld().Get<BehaviorTrees>().GetGlobal(GlobalVariableName.Get());
    ObjectList existing;
    if (global.AsObjects())
        for (const Ref<SceneObject>& each : *global.AsObjects())
            if (each)
                existing.push_back(each);
    // The filtered list is published even when empty, so readers of allPositions do not keep
    // positions that are gone.
    allPositions.Set(existing);
    if (existing.empty()) {
        noGlobalTargets = true;
        return;
    }
    noGlobalTargets = false;
    const Ref<SceneObject> pick = GetRandom().Pick(existing);
    FightPosition.Set(pick->GetTransform());
    initialised = true;
    SetDestination(pick->GetTransform().Position());
}

TaskStatus MoveToFightPosition::OnTick() {
    // A picked position can vanish on the way. Choosing again before the tests below lets this
    // same tick fail if none is left, or drive on to the new one.
    if (GetPositionFromGlobalVariables.Get() && !FightPosition.Get())
        TakeFromGlobals();
    if (noGlobalTargets) {
        LogInfo("No more targets avalible");
        return TaskStatus::Failure;
    }
    if (const Ref<Transform> position = FightPosition.Get();
        initialised && position && SquaredLength(GetTransform().Position() - position->Position()) < ArrivedSquared) {
        Stop();
        return TaskStatus::Success;
    }
    // TakeGiven leaves initialised false when it has no position, so the task stays Running and
    // tries again, with a warning each time, until one is set.
    if (!initialised) {
        if (GetPositionFromGlobalVariables.Get())
            TakeFromGlobals();
        else
            TakeGiven();
    }
    return TaskStatus::Running;
}
