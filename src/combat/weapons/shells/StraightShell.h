#pragma once

#include "combat/weapons/shells/Projectile.h"

namespace engine {
class Body;
class Tween;
}

/// A shell that flies straight at its aim, slowing to half its speed over five seconds, and dips once it is far
/// from where it was fired. The machine gun's bullets and the turret's grenade fly the same way.
class StraightShell : public Projectile {
public:
    /// Units a second at the muzzle.
    float CompleteSpeed = 25;

    /// A kind whose owner aims it, and which never dips, passes false.
    explicit StraightShell(bool aimsItself = true) : aimsItself(aimsItself) {}

    static void Describe(engine::TypeBuilder<StraightShell>& type);

    void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam, bool useDamageRadius,
                       HitCallback callback) override;

    float Speed() const { return speed; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Body> rbody;

private:
    const bool aimsItself;
    engine::Ref<engine::Tween> tween;
    float speed = 0;
    engine::Vec3 startpos{0};
};
