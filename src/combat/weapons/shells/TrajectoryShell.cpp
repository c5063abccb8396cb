/*
 * Moves a shell by three tweens of equal length, one to each axis, instead of by its body's
 * velocity. X and Z run to the target while the height follows the curve chosen for the distance.
 * The height tween also drives the rest: its steps turn the shell, and its completion calls
 * SelfDestruct, which stops all three tweens before the base class ends the shot.
 */
#include "combat/weapons/shells/TrajectoryShell.h"

#include "engine/tween/Tweens.h"

using namespace engine;

void TrajectoryShell::Describe(TypeBuilder<TrajectoryShell>& type) {
    type.Base<Projectile>();
    type.Field("TrajectoryCurve", &TrajectoryShell::TrajectoryCurve);
    type.Field("CloseDistanceTrajectory", &TrajectoryShell::CloseDistanceTrajectory);
}

void TrajectoryShell::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                    HitCallback callback) {
    Projectile::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    // The old tweens must stop before the position is read and new ones start, or they would go on
    // pulling the shell to the last target.
    StopFlight();
    Transform& transform = GetTransform();
    _target = target;
    const float distance = Distance(transform.Position(), target);
    // Despite its name, speed holds the flight's duration in seconds. A shot over 240 units takes
    // 0.8 seconds, uses the close curve and has its apex 30 units above the target; at exactly 400
    // units the close curve still applies.
    speed = FlightSeconds(distance);
    closeCurve = distance <= CloseDistance;
    targetY = target.y + ApexAbove(distance);
    xTween = Tweens::Move(transform, Coordinate::X, target.x, speed).SetEase(Ease::OutCubic);
    zTween = Tweens::Move(transform, Coordinate::Z, target.z, speed).SetEase(Ease::OutCubic);
    startY = transform.Position().y;
    lastPos = transform.Position();
    trajTween = Tweens::Move(transform, Coordinate::Y, targetY, speed)
                    .SetEase(closeCurve ? CloseDistanceTrajectory : TrajectoryCurve)
                    .OnStep({this, &TrajectoryShell::UpdateTrajectory})
                    .OnComplete({this, &TrajectoryShell::SelfDestruct});
}

void TrajectoryShell::UpdateTrajectory() {
    Transform& transform = GetTransform();
    const Vec3 moved = transform.Position() - lastPos;
    // A step without movement gives no direction to look in, so the last rotation stays.
    if (SquaredLength(moved) > 0)
        transform.SetRotation(LookRotation(-moved));
    lastPos = transform.Position();
}

void TrajectoryShell::StopFlight() {
    StopTween(trajTween);
    StopTween(xTween);
    StopTween(zTween);
}

void TrajectoryShell::SelfDestruct() {
    // A shell back in the pool must never be moved or returned again by the tweens of its last shot.
    StopFlight();
    Projectile::SelfDestruct();
}
