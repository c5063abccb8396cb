/*
 * Picks a bank direction afresh each tick from the angle to the target, and runs on until the
 * target or the controller is missing.
 */
#include "ai/aircraft/TurnToTarget.h"

#include "ai/aircraft/AirCraftController.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float OnTheNose = 10;

}

void TurnToTarget::Describe(TypeBuilder<TurnToTarget>& type) {
    type.Field("Target", &TurnToTarget::Target);
}

void TurnToTarget::OnCreated() {
    aircraft = GetOwner().Find<AirCraftController>();
}

TaskStatus TurnToTarget::OnTick() {
    const Ref<Transform> target = Target.Get();
    if (!target || !aircraft)
        return TaskStatus::Failure;
    const Vec3 forward = aircraft->GetTransform().Forward();
    const Vec3 toTarget = Normalized(target->Position() - aircraft->GetTransform().Position());
    // The sign of the cross product's y tells the side: nose +Z and target +X give y = 1, a right
    // turn. A target dead astern gives 0 and also goes right.
    if (Angle(forward, toTarget) <= OnTheNose)
        aircraft->HeadForward();
    else if (Cross(forward, toTarget).y < 0)
        aircraft->TurnLeft();
    else
        aircraft->TurnRight();
    return TaskStatus::Running;
}
