/*
 * Turns a gun by storing wanted angles and chasing them: the Rotate overloads set desiredY,
 * desiredX and canAttackAngle, and OnFrame moves yaw and barrels toward them at limited speed.
 * CanAttack reads the same flag, so a gun asked to aim outside its arc turns to the nearest bound
 * but may not shoot. A crosshair lock clears canRotate, after which the aim calls turn the gun
 * toward the locked target instead. CanAttack books a shot's time, while Fire only shows the shot.
 */
#include "combat/weapons/Gun.h"

#include "combat/vehicles/BoundsBox.h"
#include "core/events/EventManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Degrees a second, used in place of RotateSpeedY while the wanted yaw lies outside the arc.
constexpr float OutOfArcTurnSpeed = 150;
// A cosine, not an angle: a larger value demands a closer aim.
constexpr float AimTolerance = 0.95f;
constexpr float FlashSeconds = 1;
constexpr float KickSeconds = 0.2f;
constexpr float ReturnSeconds = 1;
constexpr float LockTurnRate = 150;
constexpr float LineOfFireMargin = 5;
constexpr float CameraPitchScale = -15;

/// Yaw in 0..360.
float Wrap(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    // Keeps 360 itself out of the result, so that a full turn and 0 compare alike against the
    // arc's bounds.
    return wrapped >= 360 ? 0 : wrapped;
}

void SetLocalPitch(Transform& part, float pitch) {
    const Vec3 euler = part.LocalEuler();
    part.SetLocalEuler({pitch, euler.y, euler.z});
}

}

void Gun::Describe(TypeBuilder<Gun>& type) {
    type.Field("SpecialGunSpawnPoint", &Gun::SpecialGunSpawnPoint);
    type.Field("Barrels", &Gun::Barrels);
    type.Field("PitchLimit", &Gun::PitchLimit);
    type.Field("MaxYaw", &Gun::MaxYaw);
    type.Field("MinYaw", &Gun::MinYaw);
    type.Field("FirePositions", &Gun::FirePositions);
    type.Field("RotateSpeedY", &Gun::RotateSpeedY);
    type.Field("RotateSpeedX", &Gun::RotateSpeedX);
    type.Field("MuzzleFlashes", &Gun::MuzzleFlashes);
    type.Field("MuzzleFlash", &Gun::MuzzleFlash);
    type.Field("DoDebug", &Gun::DoDebug);
    type.Field("LockRotation", &Gun::LockRotation);
    type.Field("RotationLimit", &Gun::RotationLimit);
    type.Field("HasRotationLimit", &Gun::HasRotationLimit);
    type.Field("CanPitch", &Gun::CanPitch);
    type.Field("CanLock", &Gun::CanLock);
    type.Field("RecoilObjects", &Gun::RecoilObjects);
    type.Field("KickAmount", &Gun::KickAmount);
    type.Method("Fire", &Gun::Fire);
    // Fire schedules and cancels this method by its text name, so the name here must stay equal to
    // the one used there.
    type.Method("DisableFX", &Gun::DisableFX);
    type.Method("RecoilComplete", &Gun::RecoilComplete);
}

Transform& Gun::Parent() {
    // Looked up once and kept. OnFirstFrame decides from this vehicle whether the gun is the
    // player's, so SetParent has to come before then to count in that decision.
    if (!_parent)
        _parent = GetTransform().Root();
    return *_parent;
}

void Gun::OnWake() {
    // Flashes assigned beforehand win, and waking again doesn't add a second set.
    if (!MuzzleFlashes.empty() || !MuzzleFlash)
        return;
    for (const Ref<Transform>& muzzle : FirePositions) {
        if (!muzzle)
            continue;
        SceneObject& flash = GetWorld().Spawn(*MuzzleFlash, muzzle);
        flash.GetTransform().SetLocalPosition(Vec3(0));
        flash.GetTransform().SetLocalRotation(Quat());
        if (const Ref<ParticleEmitter> emitter = flash.FindInChildren<ParticleEmitter>(Search::IncludeInactive))
            MuzzleFlashes.push_back(emitter);
        flash.SetActive(false);
    }
}

void Gun::OnEnabled() {
    // The first enabling comes before the owner is known, so the gun subscribes provisionally and
    // OnFirstFrame withdraws it if the vehicle isn't the player's. Until then the handlers do
    // nothing, since isPlayer is still false.
    if (!ownerKnown || isPlayer)
        Subscribe();
    CanPitch = !Barrels.empty();
}

void Gun::OnFirstFrame() {
    // Starts the chase from the present yaw; otherwise the gun would swing toward 0 until it is
    // first aimed.
    desiredY = GetTransform().Euler().y;
    // Guns of other vehicles must never follow the player's camera, also when no player has registered yet.
    const Ref<Transform> player = EventManager::RequestPlayer();
    // The registered player decides; the tag is only the fallback while none is registered.
    isPlayer = player ? player.Get() == &Parent() : Parent().GetOwner().Tag() == "Player";
    ownerKnown = true;
    if (!isPlayer)
        Unsubscribe();
}

void Gun::OnDisabled() {
    Unsubscribe();
}

void Gun::Subscribe() {
    // Keeps a repeated call from adding the same handlers twice.
    if (subscribed)
        return;
    subscribed = true;
    EventManager::OnCameraPitchChanged.Add(this, &Gun::EventManager_OnCameraPitchChanged);
    EventManager::OnTargetChanged.Add(this, &Gun::EventManager_OnTargetChanged);
    // CanLock is read only here, at subscribing, and in LookAtTarget; setting it later doesn't add
    // the handler until the next subscription.
    if (CanLock)
        EventManager::OnTargetLocked.Add(this, &Gun::EventManager_OnTargetLocked);
}

void Gun::Unsubscribe() {
    // Also runs for guns that aren't subscribed, such as another vehicle's when disabled, so
    // Remove has to accept handlers that were not added.
    subscribed = false;
    EventManager::OnCameraPitchChanged.Remove(this, &Gun::EventManager_OnCameraPitchChanged);
    EventManager::OnTargetChanged.Remove(this, &Gun::EventManager_OnTargetChanged);
    EventManager::OnTargetLocked.Remove(this, &Gun::EventManager_OnTargetLocked);
}

void Gun::SetRotationLimit(Vec2 limit) {
    // For a limit of (-30, 30), a gun at yaw 180 gets the plain arc 150 to 210. One at yaw 0 gets
    // 330 and 30: the lower bound exceeds the upper, so the arc is inverted and passes through 0.
    startY = GetTransform().LocalEuler().y;
    const bool atZero = startY > -0.01f && startY < 0.01f;
    const float lower = limit.x + (atZero ? 360 : startY);
    const float upper = limit.y + startY;
    RotationLimit = {lower, upper};
    inverted = lower > upper;
    if (DoDebug)
        LogInfo("Set Rotation limit on: {} Approximately 0 is: {} Start Y is: {} X limit is: {} Rotation limit is: "
                "({}, {})",
                GetOwner().Name(), atZero ? "True" : "False", startY, lower, RotationLimit.x, RotationLimit.y);
}

void Gun::Rotate(float angle) {
    if (LockRotation)
        return;
    // While locked, the requested angle is ignored and the call only serves to advance the turn
    // toward the locked target.
    if (!canRotate) {
        LookAtTarget();
        return;
    }
    if (!HasRotationLimit) {
        desiredY = Wrap(angle);
        canAttackAngle = true;
        return;
    }
    // The arc is measured from the vehicle's facing; the wanted yaw is kept in the world, where it is chased.
    const float parentYaw = Parent().Euler().y;
    const float a = Wrap(angle - parentYaw);
    const float lower = RotationLimit.x;
    const float upper = RotationLimit.y;
    float relative = a;
    if (!inverted) {
        // With an arc of 150 to 210 and the vehicle at yaw 90, a wanted yaw of 320 is 230 on the
        // vehicle. It is clamped to 210, shooting is barred, and the gun turns to world yaw 300. A
        // yaw exactly on a bound also counts as outside.
        relative = std::clamp(a, lower, upper);
        canAttackAngle = lower < a && a < upper;
    } else {
        // The arc runs from the lower bound up through 0 / 360 to the upper one.
        canAttackAngle = a > lower || a < upper;
        // Picks the nearer bound across the gap. For the arc 330 to 30, a yaw of 100 lies 70 from
        // the upper bound and 230 from the lower, so it becomes 30; a yaw of 200 lies 170 and 130
        // away and becomes 330.
        if (!canAttackAngle)
            relative = a - upper < lower - a ? upper : lower;
    }
    desiredY = Wrap(relative + parentYaw);
}

bool Gun::Rotate(Quat rotation, bool /*localRotation*/) {
    Transform& own = GetTransform();
    if (canRotate) {
        const Vec3 euler = ToEuler(rotation);
        desiredY = euler.y;
        // Measures how far the wanted up vector leans along the gun's forward. For a level gun
        // with the same yaw, a rotation tilted 30 degrees up gives -0.5 and so a pitch of -30. The
        // inner clamp keeps rounding from pushing asin outside its domain, which would yield NaN.
        const float pitch = glm::degrees(std::asin(std::clamp(Dot(own.Forward(), rotation * Axis::Up), -1.0f, 1.0f)));
        desiredX = std::clamp(pitch, MinYaw, MaxYaw);
        canAttackAngle = true;
    } else {
        LookAtTarget();
    }
    // Tests where the gun points now, not where it was just told to go, so callers must ask again
    // on later frames while it turns.
    return Dot(rotation * Axis::Forward, own.Forward()) > AimTolerance;
}

Vec3 Gun::AimPoint(Transform& target) const {
    const Ref<BoundsBox> box = target.GetOwner().Find<BoundsBox>();
    // The nearest point depends on the first muzzle; without a box or that muzzle the target's own
    // position serves.
    if (box && !FirePositions.empty() && FirePositions.front())
        return box->ClosestPoint(FirePositions.front()->Position());
    return target.Position();
}

bool Gun::LockOnTarget(Ref<Transform> target) {
    if (!target)
        return false;
    const Vec3 direction = Normalized(AimPoint(*target) - GetTransform().Position());
    return Rotate(LookRotation(direction), false);
}

bool Gun::CanHitTarget(Ref<Transform> target, LayerMask layerMask) {
    if (!target || FirePositions.empty() || !FirePositions.front())
        return false;
    const Vec3 origin = FirePositions.front()->Position();
    const Vec3 aim = AimPoint(*target);
    const Ray ray{origin, Normalized(aim - origin)};
    // The ray reaches 5 units past the aim point, since one ending exactly on the surface could
    // miss it through rounding.
    const std::optional<Hit> hit =
        GetWorld().Get<Physics>().CastRay(ray, Distance(origin, aim) + LineOfFireMargin, layerMask);
    // The collider must sit on the target's own transform; a hit on a collider of one of its
    // children counts as no hit.
    return hit && hit->collider && &hit->collider->GetTransform() == target.Get();
}

bool Gun::CanAttack(float fireRate) {
    const float now = static_cast<float>(GetClock().Time());
    // The comparison is strict: with a fireRate of 2 and a last shot at 10, time 12 is refused and
    // 12.1 accepted. The initial minus infinity lets the first shot through.
    const bool timeOk = lastAttackTime + fireRate < now;
    if (DoDebug)
        LogInfo("Can attack angle is: {} fire time is: {}", canAttackAngle ? "True" : "False",
                timeOk ? "True" : "False");
    if (!canAttackAngle || !timeOk)
        return false;
    // A true answer uses up the shot, so ask only when ready to fire. A refusal leaves the time
    // untouched.
    lastAttackTime = now;
    return true;
}

void Gun::Fire() {
    // Drops the timer of the previous shot, which would otherwise cut this flash short: after
    // shots at 0 and 0.6 seconds the flashes go out at 1.6, not at 1.
    CancelCalls("DisableFX");
    for (const Ref<ParticleEmitter>& flash : MuzzleFlashes)
        if (flash) {
            flash->GetOwner().SetActive(true);
            flash->Play();
        }
    CallAfter(FlashSeconds, "DisableFX");
    for (const Ref<SceneObject>& part : RecoilObjects) {
        if (!part)
            continue;
        StopTween(recoilTween);
        Transform& transform = part->GetTransform();
        const Vec3 rest = transform.LocalPosition();
        // Each kick starts from local z 0, so quick shots don't push the part further and further.
        // The part must therefore rest at z 0, which is also where RecoilComplete returns it.
        transform.SetLocalPosition({rest.x, rest.y, 0});
        recoilTween = Tweens::Move(transform, Coordinate::Z, KickAmount, KickSeconds, Space::Local)
                          .OnComplete({this, &Gun::RecoilComplete});
    }
}

void Gun::RecoilComplete() {
    for (const Ref<SceneObject>& part : RecoilObjects)
        if (part)
            Tweens::Move(part->GetTransform(), Coordinate::Z, 0, ReturnSeconds, Space::Local);
}

void Gun::DisableFX() {
    for (const Ref<ParticleEmitter>& flash : MuzzleFlashes)
        if (flash)
            flash->GetOwner().SetActive(false);
}

void Gun::OnFrame() {
    if (LockRotation)
        return;
    const float dt = DeltaTime();
    if (CanPitch)
        for (const Ref<SceneObject>& barrel : Barrels) {
            if (!barrel)
                continue;
            Transform& part = barrel->GetTransform();
            // Barrels level out while the wanted yaw is outside the arc.
            const float target = canAttackAngle ? desiredX : 0;
            SetLocalPitch(part, MoveTowardsAngle(part.LocalEuler().x, target, RotateSpeedX * dt));
        }
    Transform& own = GetTransform();
    const float speed = canAttackAngle ? RotateSpeedY : OutOfArcTurnSpeed;
    const float yaw = MoveTowardsAngle(own.Euler().y, desiredY, speed * dt);
    const Ref<Transform> mount = own.Parent();
    const Vec3 base = mount ? mount->Euler() : Vec3(0);
    // Pitch and roll come from the mount, so the gun tilts with the vehicle, while the yaw is kept
    // in world space and doesn't swing along when the vehicle turns.
    own.SetEuler({base.x, yaw, base.z});
}

void Gun::EventManager_OnCameraPitchChanged(float pitch) {
    // Maps camera pitch to a fraction: 7.5 gives 0, level gives 0.5 and -7.5 gives 1. DoPitch
    // clamps anything beyond.
    if (isPlayer && CanPitch && PitchLimit != Vec2(0, 0))
        DoPitch(pitch / CameraPitchScale + 0.5f);
}

void Gun::DoPitch(float t) {
    if (!canRotate || Barrels.empty())
        return;
    const float pitch = Lerp(PitchLimit.x, PitchLimit.y, Clamp01(t));
    for (const Ref<SceneObject>& barrel : Barrels)
        if (barrel)
            SetLocalPitch(barrel->GetTransform(), pitch);
}

void Gun::LookAtTarget() {
    if (!lockedTarget || !CanLock)
        return;
    Transform& own = GetTransform();
    const Quat wanted = LookRotation(lockedTarget->Position() - own.Position());
    // The product is a fraction of the remaining turn, not degrees, and is capped at 1. A frame of
    // 0.004 seconds covers 0.6 of it; from 1/150 of a second upward the gun faces the target at
    // once.
    own.SetRotation(Slerp(own.Rotation(), wanted, std::min(LockTurnRate * DeltaTime(), 1.0f)));
    // Keeps the wanted yaw in step, or OnFrame would turn the gun back toward the old one.
    desiredY = own.Euler().y;
}

void Gun::EventManager_OnTargetChanged(Ref<Transform> /*target*/) {}

void Gun::EventManager_OnTargetLocked(Ref<Transform> target) {
    if (!isPlayer)
        return;
    canRotate = !target;
    lockedTarget = target;
    if (!target) {
        // On release the wanted angles are taken from the present pose, so the gun stays where the
        // lock left it until it is aimed again.
        desiredY = GetTransform().Euler().y;
        startY = GetTransform().LocalEuler().y;
        desiredX = GetTransform().LocalEuler().x;
        canAttackAngle = true;
    }
}
