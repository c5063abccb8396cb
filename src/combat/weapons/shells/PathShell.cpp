/*
 * Scales an authored arc to the shot and moves the shell along it with a tween. SetBaseValues
 * records the arc's length, height and duration; ArcPoints compares the shot with them.
 * SetProjectile follows the result with its own tween and leaves Path untouched, whereas SetTarget
 * writes the result into Path and plays that.
 */
#include "combat/weapons/shells/PathShell.h"

#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float LookAhead = 0.1f;

}

void PathShell::Describe(TypeBuilder<PathShell>& type) {
    type.Base<Projectile>();
    type.Field("Path", &PathShell::Path);
    type.Field("baseDuration", &PathShell::baseDuration);
    type.Field("baseDistance", &PathShell::baseDistance);
    type.Field("baseHeight", &PathShell::baseHeight);
    type.Method("SetBaseValues", &PathShell::SetBaseValues);
}

void PathShell::SetBaseValues() {
    if (!Path || Path->Waypoints.empty())
        return;
    baseDuration = Path->Duration;
    // The x of the last waypoint serves as the arc's length, so the arc must be authored along x
    // from zero and end away from zero, because ArcPoints divides by this value.
    baseDistance = Path->Waypoints.back().x;
    baseHeight = Path->GetTransform().Position().y;
}

std::vector<Vec3> PathShell::ArcPoints(Vec3 start, Vec3 target, float& seconds) const {
    // Measured on the ground plane. With a base distance of 50 and a base duration of 1, a level
    // shot of 100 gives a ratio of 2: two seconds of flight, and a waypoint 3 above the base
    // height goes to 6 above it.
    const float ratio = Distance(Flat(start), Flat(target)) / baseDistance;
    const Vec3 direction = Normalized(target - start);
    std::vector<Vec3> points;
    // A waypoint's x becomes the distance along the shot's direction, so on a level shot the last
    // point has the target's x and z. Heights are scaled from baseHeight, not from the muzzle.
    // Without a Path the list stays empty.
    if (Path)
        for (const Vec3& waypoint : Path->Waypoints)
            points.emplace_back(start.x + waypoint.x * ratio * direction.x,
                                baseHeight + ratio * (waypoint.y - baseHeight),
                                start.z + waypoint.x * ratio * direction.z);
    seconds = ratio * baseDuration;
    return points;
}

void PathShell::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                              HitCallback callback) {
    Projectile::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    float seconds = 0;
    std::vector<Vec3> points = ArcPoints(start ? start->Position() : GetTransform().Position(), target, seconds);
    // Stopped even when no new path follows, so that a reused shell never keeps flying its last
    // arc.
    StopTween(pathTween);
    if (!points.empty())
        pathTween = Tweens::FollowPath(GetTransform(), std::move(points), seconds, LookAhead).SetEase(Ease::Linear);
}

void PathShell::SetTarget(Ref<Transform> start, Vec3 target) {
    if (!Path)
        return;
    // The points are worked out in full before Path is written, since ArcPoints reads the
    // waypoints that are replaced here.
    float seconds = 0;
    std::vector<Vec3> points = ArcPoints(start ? start->Position() : GetTransform().Position(), target, seconds);
    for (const Vec3& point : points)
        LogInfo("Path point: ({}, {}, {})", point.x, point.y, point.z);
    Path->Waypoints = std::move(points);
    Path->Duration = seconds;
    Path->Play();
}

void PathShell::SelfDestruct() {
    Projectile::SelfDestruct();
    // Otherwise the tween would go on moving a shell that is out of play.
    StopTween(pathTween);
}
