/*
 * Runs the special turret through a cycle of ready, firing for a set duration, and cooling down.
 * OnSpecialTurretFire starts the firing phase, and OnFrame takes a target from PlayerTurretAI,
 * turns the turret and moves the cycle on, reporting progress to the hub. While firing, CanFire
 * limits the rate and issues the fire command; Attack divides the damage among the barrels and
 * sends out shells, either at once through Launch or spaced out by FireBarrage. The timers hold
 * clock times at which a phase began, not time left.
 */
#include "combat/weapons/TurretController.h"

#include "combat/damage/Health.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/PlayerTurretAI.h"
#include "combat/weapons/shells/Projectile.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace {

constexpr float FacingNeeded = 0.5f;
constexpr float RocketBarrageDelay = 0.2f;
constexpr float GrenadeBarrageDelay = 0.5f;
constexpr float DlcRange = 250;
constexpr float SpreadHeight = 1;

bool IsRocket(TurretType type) {
    return type == TurretType::HomingRocket_1 || type == TurretType::HomingRocket_2;
}

// Pitch and roll are discarded, so the yaw part can turn only about its own vertical axis.
Quat OnlyYaw(Quat rotation) {
    return FromEuler({0, ToEuler(rotation).y, 0});
}

Quat OnlyPitch(Quat rotation) {
    return FromEuler({ToEuler(rotation).x, 0, 0});
}

}

void TurretController::TurretMovement::Describe(TypeBuilder<TurretMovement>& type) {
    type.Field("TurretFirePoints", &TurretMovement::TurretFirePoints);
    type.Field("TurretXaxis", &TurretMovement::TurretXaxis);
    type.Field("TurretYaxis", &TurretMovement::TurretYaxis);
}

void TurretController::Describe(TypeBuilder<TurretController>& type) {
    type.Base<Fireable>();
    type.Field("SpecialGun", &TurretController::SpecialGun);
    type.Field("RotateSpeed", &TurretController::RotateSpeed);
    type.Field("Turret", &TurretController::Turret);
    type.Field("DlcMech", &TurretController::DlcMech);
    type.Field("TurretType", &TurretController::TurretType);
    type.Method("OnSpecialTurretFire", &TurretController::OnSpecialTurretFire);
}

void TurretController::OnWake() {
    Fireable::OnWake();
    turretAI = GetOwner().Find<PlayerTurretAI>();
}

void TurretController::OnEnabled() {
    EventManager::OnSpecialTurretFire.Add(this, &TurretController::OnSpecialTurretFire);
}

void TurretController::OnDisabled() {
    EventManager::OnSpecialTurretFire.Remove(this, &TurretController::OnSpecialTurretFire);
}

void TurretController::OnFirstFrame() {
    // Counts as a shot just fired, so the first real one waits a full firing interval.
    lastFireTime = static_cast<float>(GetClock().Time());
    OnMyGunUpdated();
    for (const Ref<Gun>& each : Guns)
        if (each)
            each->CanPitch = false;
    if (DlcMech) {
        for (const Ref<::SpecialGun>& each : Database::Instance().SpecialGuns)
            if (each && each->ID == "SpecialC2") {
                // The matching database entry replaces whatever gun was assigned. If none matches,
                // the assigned gun stays, and if there is one it still gets this range and damage.
                SpecialGun = each;
                break;
            }
        if (SpecialGun) {
            range = DlcRange;
            damage = SpecialGun->Damage * SpecialGun::MAX_DAMAGE;
        }
    }
    if (!SpecialGun) {
        LogError("{} has no special gun", LogName());
        // Leaving here skips the timers and the ready flag, which are all derived from the special
        // gun.
        return;
    }
    cooldownTime = static_cast<float>(SpecialGun->CoolDown);
    durationTime = static_cast<float>(SpecialGun->Duration);
    turretFireRate = SpecialGun->CalculateFireRate();
    EventManager::SpecialTurretAvailable(TurretType);
    turretReady = true;
    turretFiring = false;
    firesBarrage = IsRocket(TurretType) || TurretType == TurretType::GrenadeLauncher_2;
    // Rockets leave their muzzles 0.2 seconds apart and GrenadeLauncher_2 shells 0.5 seconds
    // apart; the other types fire all muzzles together.
    barrageDelay = IsRocket(TurretType) ? RocketBarrageDelay : firesBarrage ? GrenadeBarrageDelay : 0;
}

void TurretController::OnSpecialTurretFire() {
    // A request during firing or cool-down is dropped, not queued.
    if (!turretReady)
        return;
    // Despite its name this holds the moment firing began; OnFrame subtracts it from the current
    // time.
    currentDuration = static_cast<float>(GetClock().Time());
    EventManager::UpdateSpecialTurretDuration(0);
    turretReady = false;
    turretFiring = true;
}

void TurretController::OnFrame() {
    currentSelectedTarget = turretAI ? turretAI->GetTarget() : nullptr;
    const bool present = static_cast<bool>(currentSelectedTarget);
    // The hub hears about the target only when it appears or disappears, not on every frame.
    if (present != HasTarget) {
        HasTarget = present;
        EventManager::SpecialTurretInRange(present);
    }
    Aim(DeltaTime());
    const float now = static_cast<float>(GetClock().Time());
    if (turretFiring) {
        // With a duration of 10 and a start at 50, time 54 reports 4 out of 10. The first frame
        // past 60 ends the firing and starts the cool-down from that frame's time.
        if (now - currentDuration > durationTime) {
            turretFiring = false;
            currentCooldown = now;
        } else {
            EventManager::UpdateSpecialTurretDuration(Ratio(now - currentDuration, durationTime));
            CanFire();
        }
    } else if (!turretReady && SpecialGun) {
        // The cool-down ends only once its time has been exceeded, and the turret then announces
        // itself again just as it did on the first frame.
        if (now - currentCooldown > cooldownTime) {
            turretReady = true;
            EventManager::SpecialTurretAvailable(TurretType);
        } else {
            EventManager::UpdateSpecialTurretCooldown(Ratio(now - currentCooldown, cooldownTime));
        }
    }
}

void TurretController::Aim(float dt) {
    const float blend = RotateSpeed * dt;
    if (currentSelectedTarget) {
        const Vec3 toward = currentSelectedTarget->Position() - GetTransform().Position();
        // A target at the turret's own position has no direction, so the last TargetRotation is
        // kept.
        if (SquaredLength(toward) > 0)
            TargetRotation = LookRotation(toward);
        if (Turret.TurretYaxis) {
            Transform& yaw = *Turret.TurretYaxis;
            // The part is first turned in world space toward the target, then its local rotation
            // is cut down to yaw. This lets the turret follow the target while the vehicle under
            // it turns, without tilting the part.
            yaw.SetRotation(Slerp(yaw.Rotation(), TargetRotation, blend));
            yaw.SetLocalRotation(OnlyYaw(yaw.LocalRotation()));
        }
        if (Turret.TurretXaxis) {
            Transform& pitch = *Turret.TurretXaxis;
            pitch.SetRotation(Slerp(pitch.Rotation(), TargetRotation, blend));
            pitch.SetLocalRotation(OnlyPitch(pitch.LocalRotation()));
        }
        return;
    }
    // With no target, both parts ease back to their unrotated local pose at the same speed
    // setting.
    for (const Ref<Transform>& part : {Turret.TurretYaxis, Turret.TurretXaxis})
        if (part)
            part->SetLocalRotation(Slerp(part->LocalRotation(), Quat(), blend));
}

void TurretController::CanFire() {
    const float now = static_cast<float>(GetClock().Time());
    if (now - lastFireTime < turretFireRate || !currentSelectedTarget)
        return;
    const Transform& yaw = Turret.TurretYaxis ? *Turret.TurretYaxis : GetTransform();
    // The vector is not normalised, so the product is a distance: the target must lie more than
    // half a unit ahead along the yaw part's forward direction.
    if (Dot(yaw.Forward(), currentSelectedTarget->Position() - yaw.Position()) <= FacingNeeded)
        return;
    // Stamped only when a command is issued, so a turret held back by its facing may fire as soon
    // as that test passes.
    lastFireTime = now;
    OnFireCommand(currentSelectedTarget->Position(), currentSelectedTarget, false);
}

void TurretController::Launch(Transform& muzzle, Vec3 targetPosition, float dam, bool noSpread) {
    const Ref<SceneObject> instance = SpawnProjectile();
    // A missing shell, or a spawned object without a Projectile, ends the launch quietly.
    const Ref<Projectile> projectile = instance ? instance->Find<Projectile>() : nullptr;
    if (!projectile)
        return;
    projectile->PlaceAt(muzzle.Position());
    // The spread is not random: it raises the aim point by one unit, and noSpread leaves it where
    // it is.
    const Vec3 spread = noSpread ? Vec3(0) : Axis::Up * SpreadHeight;
    if (IsRocket(TurretType)) {
        // Rockets are given the target selected at the moment of launch, so later rockets of a
        // barrage go for a newly chosen one. Without a target they use the position passed in.
        const Ref<Transform> target = currentSelectedTarget;
        projectile->SetProjectile(target, (target ? target->Position() : targetPosition) + spread, dam, useDamageRadius,
                                  {this, &TurretController::OnHitEnemy});
    } else {
        projectile->SetProjectile(muzzle, targetPosition + spread, dam, useDamageRadius,
                                  {this, &TurretController::OnHitEnemy});
    }
    // Whatever the turret fires names the vehicle that carries it as the attacker.
    projectile->SetOrigin(GetTransform().Root());
}

void TurretController::Attack(Vec3 targetPosition, Ref<Transform> target, bool noSpread, bool /*isEnemy*/) {
    // Requiring at least one barrel also keeps the division below from dividing by zero.
    if (barrelAmount < 1 || !IsRunning() || IsWreck())
        return;
    // With damage 90, an increase of 30 and 4 barrels, each share is 30.
    const float share = (damage + damageIncrease) / static_cast<float>(barrelAmount);
    // The loop runs over a copy, so a change to Guns by the code called here cannot invalidate it.
    for (const Ref<Gun>& each : std::vector(Guns)) {
        if (!each || !CanAttack(*each))
            continue;
        if (!shell) {
            // Without a shell the share goes straight to the target's Health, once for each gun
            // that can attack.
            if (target)
                if (const Ref<Health> health = target->GetOwner().Find<Health>())
                    health->Damage(share);
            PlaySound(0.65f, GetRandom().Range(0.9f, 1.1f));
        } else if (firesBarrage) {
            // The routine reports its own shots and plays its own sounds, once per muzzle; the
            // branch below does so once per gun.
            StartRoutine(FireBarrage(each, share, targetPosition, noSpread));
        } else {
            for (const Ref<Transform>& muzzle : each->FirePositions)
                if (muzzle)
                    Launch(*muzzle, targetPosition, share, noSpread);
            OnGunFired();
            PlaySound(1, GetRandom().Range(0.9f, 1.1f));
        }
        each->Fire();
    }
}

// The gun and the aim are taken by value because the routine outlives the Attack call that started
// it.
Routine TurretController::FireBarrage(Ref<Gun> gun, float dam, Vec3 targetPosition, bool noSpread) {
    // Health is looked up once, on the root of the target selected at the start. If there is none,
    // no shot is fired.
    const Ref<Health> kept = currentSelectedTarget ? currentSelectedTarget->Root().GetOwner().Find<Health>() : nullptr;
    for (size_t index = 0; gun && index < gun->FirePositions.size(); ++index) {
        // Checked again before each shot, because the target may die or the turret be wrecked
        // during a wait. With four muzzles and a 0.2 second delay, a target killed after the
        // second shot spares the last two.
        if (!kept || !kept->IsAlive() || IsWreck())
            co_return;
        if (const Ref<Transform> muzzle = gun->FirePositions[index])
            Launch(*muzzle, targetPosition, dam, noSpread);
        OnGunFired();
        PlaySound(1, GetRandom().Range(0.9f, 1.1f));
        co_await Seconds(barrageDelay);
    }
}

Ref<SceneObject> TurretController::SpawnProjectile() {
    const Ref<SceneObject> instance = shell ? EventManager::RequestSpawnProjectile(shell) : nullptr;
    if (instance)
        SetLayer(*instance);
    return instance;
}

// Shells go on the same PlayerFire layer that the player's gun groups use, child objects included.
void TurretController::SetLayer(SceneObject& object) {
    UtilityFunctions::SetLayerRecursively(object, GetWorld().GetLayers().Index("PlayerFire"));
}
