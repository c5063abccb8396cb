#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class ParticleEmitter;
class Tween;
}

/// One gun of a weapon group, on its gun model. It turns its yaw and barrel pitch toward wanted angles, keeps to an
/// optional yaw arc, shows its muzzle flashes and recoil on a shot, locks onto a target and tests its line of fire.
/// Only the player's guns follow the camera's pitch and the crosshair's lock.
class Gun : public engine::Component {
public:
    /// Where a special turret is mounted.
    std::vector<engine::Ref<engine::Transform>> SpecialGunSpawnPoint;

    /// The parts that pitch.
    std::vector<engine::Ref<engine::SceneObject>> Barrels;

    /// Barrel pitch at camera-pitch fractions 0 and 1; (0, 0) leaves the barrels to the aim.
    engine::Vec2 PitchLimit{0, 0};

    /// The bounds of the barrel pitch that aiming at a rotation sets; they bound no yaw, whatever their names.
    float MaxYaw = 11;
    float MinYaw = -40;

    /// One shell leaves each of these per shot; the first is where aim and line of fire are measured from.
    std::vector<engine::Ref<engine::Transform>> FirePositions;

    /// Degrees a second: yaw inside the arc, and barrel pitch.
    float RotateSpeedY = 300;
    float RotateSpeedX = 20;
    std::vector<engine::Ref<engine::ParticleEmitter>> MuzzleFlashes;

    /// Copied to every muzzle when the gun wakes without flashes of its own, since models name their muzzles
    /// differently.
    engine::Ref<engine::SceneObject> MuzzleFlash;
    bool DoDebug = false;

    /// The gun never turns.
    bool LockRotation = false;

    /// The yaw arc, lower and upper, from the vehicle's facing; SetRotationLimit fills it.
    engine::Vec2 RotationLimit{0, 0};
    bool HasRotationLimit = false;

    /// The barrels follow the camera's pitch; set each time the gun is enabled, when it has barrels.
    bool CanPitch = false;

    /// The gun follows the crosshair's lock.
    bool CanLock = false;

    /// Parts kicked back along z on a shot, and how far.
    std::vector<engine::Ref<engine::SceneObject>> RecoilObjects;
    float KickAmount = -0.4f;

    static void Describe(engine::TypeBuilder<Gun>& type);

    /// The vehicle that carries the gun; the gun's root until somebody sets it.
    engine::Transform& Parent();
    void SetParent(engine::Transform& vehicle) { _parent = vehicle; }

    /// Sets the arc from the slot's limit, measured from the gun's yaw on the vehicle as it stands now.
    void SetRotationLimit(engine::Vec2 limit);

    /// Aims at a world yaw.
    void Rotate(float angle);

    /// Aims yaw and pitch along a rotation; true when the gun already points within about 18 degrees of it.
    bool Rotate(engine::Quat rotation, bool localRotation);

    /// Aims at the target's nearest body point; false without a target or while the gun is still off.
    bool LockOnTarget(engine::Ref<engine::Transform> target);

    /// True when a ray from the first muzzle toward the target's nearest body point hits the target itself.
    bool CanHitTarget(engine::Ref<engine::Transform> target, engine::LayerMask layerMask);

    /// Ready when inside the arc and the last shot lies more than fireRate game seconds back; takes the shot's time.
    bool CanAttack(float fireRate);

    /// Muzzle flashes and recoil.
    void Fire();

    void DoPitch(float t);
    void LookAtTarget();
    void RecoilComplete();
    void DisableFX();

    void EventManager_OnCameraPitchChanged(float pitch);
    void EventManager_OnTargetChanged(engine::Ref<engine::Transform> target);
    void EventManager_OnTargetLocked(engine::Ref<engine::Transform> target);

    /// The world yaw and barrel pitch that the gun turns toward.
    float DesiredY() const { return desiredY; }
    float DesiredX() const { return desiredX; }
    bool CanAttackAngle() const { return canAttackAngle; }
    bool IsInverted() const { return inverted; }
    bool IsPlayer() const { return isPlayer; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Vec3 AimPoint(engine::Transform& target) const;
    void Subscribe();
    void Unsubscribe();

    float startY = 0;
    float desiredY = 0;
    float desiredX = 0;
    bool inverted = true;
    engine::Ref<engine::Transform> _parent;

    /// Decided on the first frame; camera and lock events move only the player's guns.
    bool isPlayer = false;
    bool ownerKnown = false;
    bool subscribed = false;
    float lastAttackTime = -std::numeric_limits<float>::infinity();
    bool canAttackAngle = true;
    engine::Ref<engine::Tween> recoilTween;
    bool canRotate = true;
    engine::Ref<engine::Transform> lockedTarget;
};
