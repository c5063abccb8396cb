#pragma once

#include "combat/weapons/shells/Projectile.h"
#include "engine/tween/Ease.h"

namespace engine {
class Body;
}

/// What the self-steering shells share: they speed up to twice their starting speed while they home, turn toward
/// their aim, fly along their nose, and start every shot from the same values however often the pool reuses them.
class HomingShell : public Projectile {
public:
    engine::Ease EaseType = engine::Ease::Linear;

    /// Units a second; the template's value is the starting speed.
    float Speed = 40;
    float Acceleration = 0;

    /// How fast the nose follows the aim, as a blend factor per second.
    float RotationSpeed = 2;

    static void Describe(engine::TypeBuilder<HomingShell>& type);

    engine::Ref<engine::Body> Rigidbody() const { return rigidbody; }
    void SelfDestruct() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

    /// Whether the shell flies this step.
    virtual bool IsFlying() const = 0;
    virtual void ForgetTarget() = 0;

    void RampSpeed();

    /// The nearest point of the target's body, so that a missile never dives for a pivot under the ground.
    engine::Vec3 AimPoint(engine::Transform& target) const;
    void TurnToward(engine::Vec3 point);

    float startSpeed = 0;
    engine::Quat targetRotation;

private:
    engine::Ref<engine::Body> rigidbody;
};
