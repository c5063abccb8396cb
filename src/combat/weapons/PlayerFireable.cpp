/*
 * Runs one gun group in either of two modes, chosen by Controllable. A controllable group takes
 * its target, yaw and fire command from hub events, while an automatic one builds a detection
 * sphere on its first frame, is handed targets by it and turns its guns on the physics step. Both
 * modes keep the target in curTarget and shoot through FireCommand, which settles the aim point
 * and hands it to OnFireCommand. Hub subscriptions are joined on enabling or on the first frame,
 * and dropped on disabling.
 */
#include "combat/weapons/PlayerFireable.h"

#include "combat/weapons/EnemyDetection.h"
#include "combat/weapons/Gun.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace {

constexpr float AimHeight = 1.5f;
constexpr float FreeAimDistance = 1000;
constexpr float LeadPerDistance = 1.5f / 150;
constexpr float DamageBonusSeconds = 10;

/// Enemy tanks are driven by a component of the battle AI, which is known here only by its name.
bool IsEnemyTank(const SceneObject& object) {
    // The comparison uses each component's own run-time type, so a class derived from EnemyTankAI
    // under another name does not match.
    for (const auto& component : object.Components())
        if (SimpleTypeName(typeid(*component)) == "EnemyTankAI")
            return true;
    return false;
}

}

void PlayerFireable::Describe(TypeBuilder<PlayerFireable>& type) {
    type.Base<Fireable>();
    type.Method("FireCommand", &PlayerFireable::FireCommand);
}

void PlayerFireable::OnEnabled() {
    EventManager::OnPickup.Add(this, &PlayerFireable::EventManager_OnPickup);
    EventManager::OnAimPositionChanged.Add(this, &PlayerFireable::EventManager_OnAimChanged);
    // A group enabled again, as after a revive, takes up the controls where its first frame had.
    if (started)
        ListenToControls(true);
}

void PlayerFireable::OnFirstFrame() {
    Fireable::OnFirstFrame();
    // Before this point OnEnabled leaves the controls alone; from here on it joins them itself
    // whenever the group is enabled again.
    started = true;
    if (Controllable) {
        ListenToControls(true);
    } else {
        SceneObject& sphere =
            GetWorld().CreateObject("EnemyDetection" + std::string(engine::EnumName(SlotType)), GetTransform());
        // The sphere is centred on the group, and its collider is a trigger, so it reports what
        // enters without blocking it.
        sphere.GetTransform().SetLocalPosition(Vec3(0));
        sphere.GetTransform().SetLocalRotation(Quat());
        sphere.SetLayer(GetWorld().GetLayers().Index("EnemyDetection"));
        SphereCollider& collider = sphere.Add<SphereCollider>();
        collider.SetRadius(DetectionRadius);
        collider.SetTrigger(true);
        detection = sphere.Add<EnemyDetection>();
        detection->FireOnEnemy.Add(this, &PlayerFireable::AutomaticFireOnTarget);
    }
    difficulty = static_cast<DifficultyType>(LoadInScenes::Instance().Difficulty);
}

void PlayerFireable::OnDisabled() {
    ListenToControls(false);
    EventManager::OnPickup.Remove(this, &PlayerFireable::EventManager_OnPickup);
    EventManager::OnAimPositionChanged.Remove(this, &PlayerFireable::EventManager_OnAimChanged);
}

void PlayerFireable::ListenToControls(bool listen) {
    if (!Controllable)
        return;
    // Removing before adding leaves one subscription to each event, however often this is called
    // with true.
    EventManager::OnTargetChanged.Remove(this, &PlayerFireable::EventManager_OnTargetChanged);
    EventManager::OnFireInput.Remove(this, &PlayerFireable::FireCommand);
    EventManager::OnCameraYawChanged.Remove(this, &PlayerFireable::EventManager_OnCameraYawChanged);
    if (!listen)
        return;
    EventManager::OnTargetChanged.Add(this, &PlayerFireable::EventManager_OnTargetChanged);
    EventManager::OnFireInput.Add(this, &PlayerFireable::FireCommand);
    EventManager::OnCameraYawChanged.Add(this, &PlayerFireable::EventManager_OnCameraYawChanged);
}

void PlayerFireable::FireCommand() {
    if (curTarget) {
        Vec3 aim = curTarget->Position();
        // A zero vector from GetProjectedPosition means no lead applies, and the target's own
        // position stands.
        if (difficulty == DifficultyType::Normal)
            if (const Vec3 led = GetProjectedPosition(); led != Vec3(0))
                aim = led;
        OnFireCommand(aim + Axis::Up * AimHeight, curTarget, true);
        return;
    }
    const Ref<Camera> camera = Camera::Main(GetWorld());
    // Without a main camera the shot goes along the group's own forward direction.
    const Ray ray = camera ? camera->ScreenRay(AimPos) : Ray{GetTransform().Position(), GetTransform().Forward()};
    if (const std::optional<Hit> hit = GetWorld().Get<Physics>().CastRay(ray, UnlimitedDistance, FireLayer)) {
        // The body's transform, which carries the target's Health, rather than that of a child collider.
        OnFireCommand(hit->point, hit->transform, true);
        return;
    }
    // With nothing under the crosshair, the aim point is set 1000 units from the group itself
    // along the ray's direction, and no target is passed.
    OnFireCommand(GetTransform().Position() + ray.direction * FreeAimDistance, nullptr, true);
}

// The lead runs along the tank's forward direction and depends on distance alone, not on its
// speed. At 100 units the point lies 1 unit ahead of the tank.
Vec3 PlayerFireable::GetProjectedPosition() const {
    if (!curTarget || !IsEnemyTank(curTarget->GetOwner()))
        return Vec3(0);
    const float distance = Distance(curTarget->Position(), GetTransform().Position());
    return curTarget->Position() + curTarget->Forward() * (distance * LeadPerDistance);
}

// A null target is stored as well: nothing is fired, and OnPhysicsStep stops turning the guns.
void PlayerFireable::AutomaticFireOnTarget(Ref<Transform> target) {
    curTarget = target;
    if (curTarget)
        FireCommand();
}

void PlayerFireable::OnPhysicsStep() {
    if (Controllable || !curTarget)
        return;
    const Vec3 toward = curTarget->Position() - GetTransform().Position();
    // A target at the group's own position gives no direction to look in, so the guns then keep
    // their yaw. Otherwise the yaw goes through the same handler that camera turns use.
    if (SquaredLength(toward) > 0)
        EventManager_OnCameraYawChanged(ToEuler(LookRotation(toward)).y);
}

void PlayerFireable::EventManager_OnCameraYawChanged(float angle) {
    for (const Ref<Gun>& each : Guns)
        if (each)
            each->Rotate(angle);
}

void PlayerFireable::EventManager_OnPickup(PickupType type, float value) {
    // The value is a share of the current damage: with damage 40 and value 0.5, a bonus of 20 is
    // passed on for 10 seconds.
    if (type == PickupType::DamageIncrease)
        IncreaseDamage(damage * value, DamageBonusSeconds);
}

void PlayerFireable::EventManager_OnAimChanged(Vec2 position) {
    AimPos = position;
}

void PlayerFireable::EventManager_OnTargetChanged(Ref<Transform> target) {
    curTarget = target;
}

void PlayerFireable::OnGunFired() {
    if (Controllable)
        EventManager::GunsFired(fireRate);
}

Ref<SceneObject> PlayerFireable::SpawnProjectile() {
    // The result is null when the group has no shell or the hub supplies no object, so a caller
    // has to check it.
    const Ref<SceneObject> instance = shell ? EventManager::RequestSpawnProjectile(shell) : nullptr;
    if (instance)
        SetLayer(*instance);
    return instance;
}

void PlayerFireable::SetLayer(SceneObject& object) {
    UtilityFunctions::SetLayerRecursively(object, GetWorld().GetLayers().Index("PlayerFire"));
}
