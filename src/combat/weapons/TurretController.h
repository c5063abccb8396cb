#pragma once

#include "combat/weapons/Fireable.h"
#include "core/data/SpecialGun.h"

class PlayerTurretAI;

/// The weapon group of a special turret fitted on a vehicle's gun. It aims at the target that its PlayerTurretAI
/// chooses, and fires only after the player presses the special-turret button: for the special gun's duration,
/// then it cools down and becomes available again. The HUD hears of each stage through the hub.
class TurretController : public Fireable {
public:
    /// The parts of the turret that turn.
    struct TurretMovement {
        std::vector<engine::Ref<engine::Transform>> TurretFirePoints;
        engine::Ref<engine::Transform> TurretXaxis;
        engine::Ref<engine::Transform> TurretYaxis;

        static void Describe(engine::TypeBuilder<TurretMovement>& type);
    };

    engine::Ref<::SpecialGun> SpecialGun;

    /// How fast the parts follow the aim, as a blend factor per second.
    float RotateSpeed = 4;
    TurretMovement Turret;

    /// Takes the special gun "SpecialC2" itself, rather than the one that the vehicle gave it.
    bool DlcMech = false;
    ::TurretType TurretType = ::TurretType::None;

    static void Describe(engine::TypeBuilder<TurretController>& type);

    void OnSpecialTurretFire();
    void CanFire();

    void Attack(engine::Vec3 targetPosition, engine::Ref<engine::Transform> target, bool noSpread,
                bool isEnemy) override;
    engine::Ref<engine::SceneObject> SpawnProjectile() override;
    void SetLayer(engine::SceneObject& object) override;

    bool IsReady() const { return turretReady; }
    bool IsFiring() const { return turretFiring; }
    float TurretFireRate() const { return turretFireRate; }
    engine::Ref<engine::Transform> SelectedTarget() const { return currentSelectedTarget; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Routine FireBarrage(engine::Ref<Gun> gun, float dam, engine::Vec3 targetPosition, bool noSpread);

    /// Sets a shell up by the turret's kind: rockets home on the chosen target, the rest fly at the aim.
    void Launch(engine::Transform& muzzle, engine::Vec3 targetPosition, float dam, bool noSpread);
    void Aim(float dt);

    engine::Ref<PlayerTurretAI> turretAI;
    float turretFireRate = 0;
    float lastFireTime = 0;
    float barrageDelay = 0;
    bool firesBarrage = false;
    float cooldownTime = 0;
    float durationTime = 0;
    float currentCooldown = 0;
    float currentDuration = 0;
    bool turretReady = false;
    bool turretFiring = false;
    engine::Ref<engine::Transform> currentSelectedTarget;
    bool HasTarget = false;
    engine::Quat TargetRotation;
};
