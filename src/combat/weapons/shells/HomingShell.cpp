/*
 * Splits homing between two clocks: derived shells call RampSpeed and TurnToward each frame to set
 * speed and heading, and the physics step turns these into a velocity along the nose while
 * IsFlying holds. SelfDestruct undoes what a shot changed before the pool gets the shell.
 */
#include "combat/weapons/shells/HomingShell.h"

#include "combat/vehicles/BoundsBox.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float SpeedUpPerSecond = 10;
constexpr float TopSpeedFactor = 2;

}

void HomingShell::Describe(TypeBuilder<HomingShell>& type) {
    type.Base<Projectile>();
    type.Field("EaseType", &HomingShell::EaseType);
    type.Field("Speed", &HomingShell::Speed);
    type.Field("Acceleration", &HomingShell::Acceleration);
    type.Field("RotationSpeed", &HomingShell::RotationSpeed);
}

void HomingShell::OnWake() {
    rigidbody = GetOwner().Find<Body>();
}

void HomingShell::OnEnabled() {
    Projectile::OnEnabled();
    // Relies on SelfDestruct having put Speed back. Otherwise a shell that ended at 80 would take
    // 80 as its start and climb to 160 on its next shot.
    startSpeed = Speed;
}

void HomingShell::OnPhysicsStep() {
    if (rigidbody && IsFlying())
        rigidbody->SetVelocity(GetTransform().Forward() * Speed);
}

void HomingShell::RampSpeed() {
    // With a Speed of 40 the limit is 80, reached after four seconds of homing at 10 more a
    // second.
    Speed = MoveTowards(Speed, TopSpeedFactor * startSpeed, SpeedUpPerSecond * DeltaTime());
}

Vec3 HomingShell::AimPoint(Transform& target) const {
    const Ref<BoundsBox> box = target.GetOwner().FindInParents<BoundsBox>();
    return box ? box->ClosestPoint(GetTransform().Position()) : target.Position();
}

void HomingShell::TurnToward(Vec3 point) {
    Transform& transform = GetTransform();
    // A zero direction has no rotation to look along, so the heading stays as it is.
    if (SquaredLength(point - transform.Position()) <= 0)
        return;
    targetRotation = LookRotation(point - transform.Position());
    // Turns by a share of the remaining angle: at a RotationSpeed of 2 and a frame of 0.02 seconds
    // that is 4 percent, so the turn slows as the nose nears the aim.
    transform.SetRotation(Slerp(transform.Rotation(), targetRotation, RotationSpeed * DeltaTime()));
}

void HomingShell::SelfDestruct() {
    // Makes IsFlying false in the shells that test their target, so that no later physics step
    // sets a velocity again after the halt.
    ForgetTarget();
    if (rigidbody)
        rigidbody->Halt();
    targetRotation = Quat();
    Speed = startSpeed;
    Projectile::SelfDestruct();
}
