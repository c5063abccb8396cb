/*
 * Flies a shell by letting a tween lower its speed while each physics step turns that speed into
 * velocity. SetProjectile starts the tween and, for a shell that aims itself, notes the start
 * point and turns the nose to the target. OnEnabled clears what the last flight left in the body
 * and the speed.
 */
#include "combat/weapons/shells/StraightShell.h"

#include "combat/weapons/shells/ShellFlight.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void StraightShell::Describe(TypeBuilder<StraightShell>& type) {
    type.Base<Projectile>();
    type.Field("CompleteSpeed", &StraightShell::CompleteSpeed);
}

void StraightShell::OnWake() {
    speed = CompleteSpeed;
    rbody = GetOwner().Find<Body>();
}

void StraightShell::OnEnabled() {
    Projectile::OnEnabled();
    if (rbody)
        rbody->Halt();
    speed = CompleteSpeed;
}

void StraightShell::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                  HitCallback callback) {
    Projectile::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    // The last shot's tween must end first, or two tweens would write the same speed.
    StopTween(tween);
    if (aimsItself) {
        startpos = start ? start->Position() : GetTransform().Position();
        GetTransform().LookAt(target);
    }
    // With a CompleteSpeed of 25 the speed falls to 12.5.
    tween = ShellFlight::SlowDown(*this, &StraightShell::speed, CompleteSpeed);
}

void StraightShell::OnPhysicsStep() {
    // Without the start point Fly skips its distance test, so the shell keeps the heading it was
    // given.
    if (aimsItself)
        ShellFlight::Fly(*this, rbody, speed, startpos);
    else
        ShellFlight::Fly(*this, rbody, speed);
}
