/*
 * Compares the target's position with the one it last acted on and sends either a drive order or a
 * stop. Derived tasks call Follow from their own ticks and may change lastTargetPosition and
 * hasMoved to steer its next decision.
 */
#include "ai/tasks/ConvoyFollow.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void ConvoyFollow::Describe(TypeBuilder<ConvoyFollow>& type) {
    type.Base<NavMovement>();
    type.Field("target", &ConvoyFollow::target);
    type.Field("moveDistance", &ConvoyFollow::moveDistance);
    type.Field("stopDistance", &ConvoyFollow::stopDistance);
}

void ConvoyFollow::OnStarted() {
    NavMovement::OnStarted();
    // Far from anywhere the target stands, so that the first tick moves.
    if (const Ref<SceneObject> followed = target.Get())
        lastTargetPosition = followed->GetTransform().Position() + Vec3(1) * (moveDistance.Get() + 1);
}

void ConvoyFollow::Follow() {
    const Ref<SceneObject> followed = target.Get();
    if (!followed)
        return;
    const Vec3 position = followed->GetTransform().Position();
    // Small moves add up, since the old position changes only when something is done: at 0.5 units
    // a tick and a moveDistance of 2, the fourth tick sends an order.
    if (Distance(position, lastTargetPosition) >= moveDistance.Get()) {
        SetDestination(position);
        lastTargetPosition = position;
        hasMoved = true;
    } else if (hasMoved && Distance(GetTransform().Position(), position) < stopDistance.Get()) {
        Stop();
        // Clearing the flag limits this to one stop for each drive.
        hasMoved = false;
        lastTargetPosition = position;
    }
}
