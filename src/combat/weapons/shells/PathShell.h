#pragma once

#include "combat/weapons/shells/Projectile.h"

namespace engine {
class Tween;
class TweenPath;
}

/// A shell that follows an authored arc of three waypoints, stretched to the length of the shot: twice as far is
/// twice as long, twice as high above the base and twice as slow. It waits at the end of the arc for a contact or
/// its timer.
class PathShell : public Projectile {
public:
    engine::Ref<engine::TweenPath> Path;
    float baseDuration = 1;
    float baseDistance = 1;
    float baseHeight = 0;

    static void Describe(engine::TypeBuilder<PathShell>& type);

    /// Reads the authored arc; run on the template when it is laid out.
    void SetBaseValues();

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;

    /// Writes the stretched arc into the authored path itself and plays it.
    void SetTarget(engine::Ref<engine::Transform> start, engine::Vec3 target);

    void SelfDestruct() override;

    /// The three points of the arc for a shot from start to target, and the seconds it takes.
    std::vector<engine::Vec3> ArcPoints(engine::Vec3 start, engine::Vec3 target, float& seconds) const;

private:
    engine::Ref<engine::Tween> pathTween;
};
