/*
 * Follows a target but breaks off for home when the target gets too far from where the unit
 * started. A tick checks the leash first, against the target chosen earlier, then chooses the
 * target anew, and follows it unless returningToStart is set. Distances from the start are kept
 * squared and compared with squared limits.
 */
#include "ai/tasks/FollowWithinBounds.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// Squared, so the unit counts as home within 5 of its start.
constexpr float HomeSquared = 25;

}

void FollowWithinBounds::Describe(TypeBuilder<FollowWithinBounds>& type) {
    type.Base<ConvoyFollow>();
    type.Field("Target2", &FollowWithinBounds::Target2);
    type.Field("Targetplayer", &FollowWithinBounds::Targetplayer);
    type.Field("MoveRadius", &FollowWithinBounds::MoveRadius);
    type.Field("TargetInSight", &FollowWithinBounds::TargetInSight);
}

void FollowWithinBounds::OnCreated() {
    ConvoyFollow::OnCreated();
    PickTarget();
}

void FollowWithinBounds::OnStarted() {
    ConvoyFollow::OnStarted();
    backupTarget = target.Get();
    startPosition = GetTransform().Position();
    const Ref<SceneObject> reference = target.Get() ? target.Get() : Targetplayer.Get();
    if (reference)
        lastTargetPosition = reference->GetTransform().Position() + Vec3(1) * (moveDistance.Get() + 1);
    hasMoved = false;
}

void FollowWithinBounds::PickTarget() {
    // Target2 goes first while it exists, then the target held when the task started, and
    // Targetplayer if both are absent.
    target.Set(Target2.IsBound() && Target2.Exists() ? Target2.Get() : backupTarget);
    if (!Target2.Get() && !target.Get())
        target.Set(Targetplayer.Get());
}

void FollowWithinBounds::CheckLeash() {
    const Vec3 own = GetTransform().Position();
    distanceFromStart = SquaredLength(startPosition - own);
    if (const Ref<SceneObject> followed = target.Get())
        targetDistanceFromStart = SquaredLength(startPosition - followed->GetTransform().Position());
    const float radius = MoveRadius.Get() * MoveRadius.Get();
    // In sight, the unit's own distance counts; out of sight, the target's does. With MoveRadius
    // 10, an unseen target 11 from the start gives 121 against 100 and sends the unit home.
    if (TargetInSight.Get()) {
        if (distanceFromStart > radius)
            Stop();
    } else if (targetDistanceFromStart > radius) {
        SetDestination(startPosition);
        hasMoved = false;
        returningToStart = true;
    }
    if (returningToStart && distanceFromStart < HomeSquared)
        returningToStart = false;
}

TaskStatus FollowWithinBounds::OnTick() {
    CheckLeash();
    PickTarget();
    if (!returningToStart)
        Follow();
    return TaskStatus::Running;
}
