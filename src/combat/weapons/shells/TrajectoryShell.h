#pragma once

#include "combat/weapons/shells/Projectile.h"
#include "engine/math/Curve.h"

namespace engine {
class Tween;
}

/// A lofted shot: it crosses the ground to its aim at 300 units a second, easing out, while its height follows a
/// curve up to an apex above the aim, and it faces along its flight. It ends at the aim when it touches nothing.
class TrajectoryShell : public Projectile {
public:
    /// The height over the flight, for long shots and for shots within 400 units.
    engine::Curve TrajectoryCurve;
    engine::Curve CloseDistanceTrajectory;

    static constexpr float GroundSpeed = 300;
    static constexpr float CloseDistance = 400;

    static void Describe(engine::TypeBuilder<TrajectoryShell>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;
    void SelfDestruct() override;

    /// The flight's seconds and the apex height above the aim's height, for a shot over that distance.
    static float FlightSeconds(float distance) { return distance / GroundSpeed; }
    static float ApexAbove(float distance) { return std::clamp(distance * 0.125f, 20.0f, 80.0f); }

    float TargetY() const { return targetY; }
    float FlightTime() const { return speed; }
    bool UsesCloseCurve() const { return closeCurve; }

private:
    void UpdateTrajectory();
    void StopFlight();

    engine::Vec3 _target{0};
    float speed = 0;
    float targetY = 0;
    float startY = 0;
    bool closeCurve = false;
    engine::Vec3 lastPos{0};
    engine::Ref<engine::Tween> trajTween;
    engine::Ref<engine::Tween> xTween;
    engine::Ref<engine::Tween> zTween;
};
