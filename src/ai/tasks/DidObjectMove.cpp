/*
 * Judges whether a target is staying near a remembered spot. A target close to the spot starts a
 * timed check, and when that falls due FinishCheck either declares it still or remembers its new
 * place. Each tick answers at once from the latest results.
 */
#include "ai/tasks/DidObjectMove.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr double PauseSeconds = 2;

}

void DidObjectMove::Describe(TypeBuilder<DidObjectMove>& type) {
    type.Field("TargetObject", &DidObjectMove::TargetObject);
    type.Field("MoveRadius", &DidObjectMove::MoveRadius);
    type.Field("WithinDistance", &DidObjectMove::WithinDistance);
}

void DidObjectMove::OnStarted() {
    if (const Ref<SceneObject> target = TargetObject.Get())
        lastTargetLocation = target->GetTransform().Position();
    // Both limits are squared once here to match the squared distance, so a MoveRadius of 5
    // becomes 25. Later changes to the fields wait for the next start.
    radius = MoveRadius.Get() * MoveRadius.Get();
    pauzeDistance = WithinDistance.Get() * WithinDistance.Get();
    checkPending = false;
}

TaskStatus DidObjectMove::OnTick() {
    if (const Ref<SceneObject> target = TargetObject.Get()) {
        distance = SquaredLength(target->GetTransform().Position() - lastTargetLocation);
        inRange = distance < pauzeDistance;
        // A due check is finished before a new one may begin, so one begun at 10 seconds ends on
        // the first tick from 12 on, and the next can follow in that same tick.
        if (checkPending && GetClock().Time() >= checkDue)
            FinishCheck(*target);
        if (inRange && distance < radius && !checkPending) {
            checkPending = true;
            checkDue = GetClock().Time() + PauseSeconds;
        }
    }
    return inRange && isStandingStill ? TaskStatus::Success : TaskStatus::Failure;
}

void DidObjectMove::FinishCheck(const SceneObject& target) {
    checkPending = false;
    // The distance is this tick's, and exactly the radius still counts as standing still. Beyond
    // it, later checks measure from the new place.
    if (distance > radius) {
        isStandingStill = false;
        lastTargetLocation = target.GetTransform().Position();
    } else {
        isStandingStill = true;
    }
}
