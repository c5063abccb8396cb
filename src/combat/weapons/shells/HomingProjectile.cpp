/*
 * Runs a shot in two phases. SetProjectile starts the first climb, whose end starts the second
 * through WaterComplete, whose end in turn opens the homing phase through AirComplete. A target
 * may arrive by callback during the climb, but OnFrame steers toward it only once airComplete is
 * set. From then on a lost or dead target is replaced, or the shell leaves play.
 */
#include "combat/weapons/shells/HomingProjectile.h"

#include "combat/damage/Health.h"
#include "combat/weapons/shells/Targets.h"
#include "core/events/EventManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float FirstClimb = 24;
constexpr float FirstClimbSeconds = 1;
constexpr float SecondClimb = 100;
constexpr float SecondClimbSeconds = 1.2f;

// Not normalised: with unit axes its length is about 1.41, so a climb of 24 covers about 34 units
// and one of 100 about 141. The axes are the world's, whichever way the vehicle faces.
const Vec3 ClimbDirection = Axis::Right + Axis::Up;

}

void HomingProjectile::Describe(TypeBuilder<HomingProjectile>& type) {
    type.Base<HomingShell>();
    type.Method("WaterComplete", &HomingProjectile::WaterComplete);
    type.Method("AirComplete", &HomingProjectile::AirComplete);
}

void HomingProjectile::SetProjectile(Ref<Transform> start, Vec3 aim, float dam, bool useDamageRadius,
                                     HitCallback callback) {
    HomingShell::SetProjectile(start, aim, dam, useDamageRadius, std::move(callback));
    Transform& transform = GetTransform();
    const Vec3 launch = (start ? start->Position() : transform.Position()) + ClimbDirection * FirstClimb;
    // A tween left from an earlier shot would pull the shell along its old path while the new one
    // moves it.
    StopTween(tween);
    transform.LookAt(launch);
    tween = Tweens::Move(transform, launch, FirstClimbSeconds)
                .SetEase(Ease::Linear)
                .OnComplete({this, &HomingProjectile::WaterComplete});
    // Closes the steering in OnFrame until both climbs of this shot are over, since a reused shell
    // still holds true from its last one.
    airComplete = false;
    EventManager::RequestTarget({this, &HomingProjectile::SetTarget});
}

void HomingProjectile::WaterComplete() {
    Transform& transform = GetTransform();
    tween = Tweens::Move(transform, transform.Position() + ClimbDirection * SecondClimb, SecondClimbSeconds)
                .SetEase(Ease::Linear)
                .OnComplete({this, &HomingProjectile::AirComplete});
}

void HomingProjectile::AirComplete() {
    // Asks the crosshair again, as it may have had no target at launch, and falls back on a search
    // for a living enemy.
    if (!target)
        EventManager::RequestTarget({this, &HomingProjectile::SetTarget});
    if (!target)
        FindTarget();
    airComplete = true;
}

void HomingProjectile::OnFrame() {
    if (!airComplete || !IsRunning())
        return;
    // A target that died or was removed is replaced, so that the missile never hangs in the air.
    if ((hadTarget && !target) || (targetHealth && !targetHealth->IsAlive()))
        FindTarget();
    // FindTarget may just have ended the shell and cleared its target, so this must be tested
    // again before the target is used.
    if (!target)
        return;
    RampSpeed();
    TurnToward(AimPoint(*target));
}

void HomingProjectile::SetTarget(Ref<Transform> t) {
    target = t;
    // Remembers that a target was given, so that OnFrame can tell a reference that has since gone
    // null from one that was never set.
    hadTarget = static_cast<bool>(t);
    targetHealth = nullptr;
    if (!t)
        return;
    // Looked up through the parents because the target may be a part of a vehicle whose Health
    // sits higher. Without a Health, the target is replaced only when its reference goes null.
    targetHealth = t->GetOwner().FindInParents<Health>();
    if (SquaredLength(t->Position() - GetTransform().Position()) > 0)
        targetRotation = LookRotation(t->Position() - GetTransform().Position());
}

void HomingProjectile::FindTarget() {
    // The present target is passed along as the one to leave out.
    const Ref<Transform> found = Targets::FirstLivingEnemy(GetWorld(), target);
    if (!found) {
        SelfDestruct();
        return;
    }
    SetTarget(found);
}

void HomingProjectile::ForgetTarget() {
    target = nullptr;
    targetHealth = nullptr;
    hadTarget = false;
}

void HomingProjectile::SelfDestruct() {
    // The shell may end in mid-climb, and a running tween would go on moving it and then call the
    // next stage.
    StopTween(tween);
    HomingShell::SelfDestruct();
}
