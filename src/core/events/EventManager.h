#pragma once

#include "core/types/GameEnums.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

/// The hub through which the components of battles and menus talk without knowing each other. A component joins with
/// `EventManager::OnEnemyKilled.Add(this, &Radar::EventManager_OnEnemyKilled)` and leaves with `Remove`.
class EventManager {
public:
    using TransformRef = engine::Ref<engine::Transform>;
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// The asker's callback, which the listener calls before it returns.
    template <class... Values>
    using Answer = const engine::Callback<void(Values...)>&;

    EventManager() = delete;

    // Driving and camera input

    /// x steers and y is throttle less brake, each in -1..1.
    static inline engine::Event<engine::Vec2> OnInputChanged;
    static inline engine::Event<float> OnSteeringInputChanged;
    static inline engine::Event<float> OnThrottleInputChanged;
    static inline engine::Event<float> OnBrakeInputChanged;
    static inline engine::Event<> OnFireInput;
    static inline engine::Event<> OnSpecialTurretFire;
    static inline engine::Event<> OnZoomInput;
    static inline engine::Event<engine::Vec3> OnCameraForward;
    /// The device's resting tilt, read when a battle starts.
    static inline engine::Event<float> OnXAccelerationSet;
    static inline engine::Event<float> OnYAccelerationSet;
    /// What turns the camera: tilt or a drag.
    static inline engine::Event<float> OnXAccelerationChanged;
    static inline engine::Event<float> OnYAccelerationChanged;

    static void UpdateInput(engine::Vec2 input) { OnInputChanged.Raise(input); }
    static void UpdateSteeringInput(float input) { OnSteeringInputChanged.Raise(input); }
    static void UpdateThrottleInput(float input) { OnThrottleInputChanged.Raise(input); }
    static void UpdateBrakeInput(float input) { OnBrakeInputChanged.Raise(input); }
    static void FireInput() { OnFireInput.Raise(); }
    static void SpecialTurreFire() { OnSpecialTurretFire.Raise(); }
    static void CameraForward(engine::Vec3 pos) { OnCameraForward.Raise(pos); }
    static void SetXAcceleration(float input) { OnXAccelerationSet.Raise(input); }
    static void SetYAcceleration(float input) { OnYAccelerationSet.Raise(input); }
    static void UpdateXAcceleration(float input) { OnXAccelerationChanged.Raise(input); }
    static void UpdateYAcceleration(float input) { OnYAccelerationChanged.Raise(input); }

    // Combatants

    static inline engine::Event<TransformRef> OnRegisterPlayer;
    static inline engine::Request<TransformRef> OnRequestPlayer;
    static inline engine::Event<TransformRef> OnRegisterEnemy;
    /// Takes the asker's own transform.
    static inline engine::Request<TransformRef, TransformRef> OnRequestRandomEnemy;
    static inline engine::Event<TransformRef> OnRegisterTargetEnemy;
    static inline engine::Event<TransformRef> OnRegisterAlly;
    static inline engine::Event<TransformRef> OnRegisterNavAgent;
    static inline engine::Event<TransformRef, float> OnRegisterShipSize;
    static inline engine::Event<> OnPlayerKilled;
    static inline engine::Event<TransformRef> OnEnemyKilled;
    static inline engine::Event<TransformRef> OnAllyKilled;
    static inline engine::Event<TransformRef> OnAgentKilled;
    /// Fractions of the start health and of the top speed.
    static inline engine::Event<float> OnPlayerHealthChanged;
    static inline engine::Event<float> OnPlayerSpeedChanged;

    static void RegisterPlayer(TransformRef tr) { OnRegisterPlayer.Raise(tr); }
    static TransformRef RequestPlayer() { return OnRequestPlayer.Ask().value_or(nullptr); }
    static void RegisterEnemy(TransformRef tr) { OnRegisterEnemy.Raise(tr); }
    static TransformRef RequestRandomEnemy(TransformRef tr) { return OnRequestRandomEnemy.Ask(tr).value_or(nullptr); }
    static void RegisterTargetEnemy(TransformRef tr) { OnRegisterTargetEnemy.Raise(tr); }
    static void RegisterAlly(TransformRef tr) { OnRegisterAlly.Raise(tr); }
    static void RegisterNavAgent(TransformRef tr) { OnRegisterNavAgent.Raise(tr); }
    static void RegisterShipSize(TransformRef tr, float size) { OnRegisterShipSize.Raise(tr, size); }
    static void PlayerKilled() { OnPlayerKilled.Raise(); }
    static void EnemyKilled(TransformRef tr) { OnEnemyKilled.Raise(tr); }
    static void AllyKilled(TransformRef tr) { OnAllyKilled.Raise(tr); }
    static void AgentKilled(TransformRef tr) { OnAgentKilled.Raise(tr); }
    static void PlayerHealthChanged(float amount) { OnPlayerHealthChanged.Raise(amount); }
    static void PlayerSpeedChanged(float amount) { OnPlayerSpeedChanged.Raise(amount); }

    // Targeting, firing and the camera

    static inline engine::Event<Answer<engine::Vec2>> OnRequestTargettingLocation;
    /// The target is absent when it is lost or released.
    static inline engine::Event<TransformRef> OnTargetChanged;
    static inline engine::Event<TransformRef> OnTargetLocked;
    static inline engine::Event<bool> OnToggleTargeting;
    static inline engine::Event<Answer<TransformRef>> OnRequestTarget;
    static inline engine::Event<float> OnGunsFired;
    static inline engine::Event<> OnFootHitTheFloor;
    static inline engine::Event<float> OnCameraYawChanged;
    static inline engine::Event<float> OnCameraPitchChanged;
    static inline engine::Event<engine::Vec2> OnAimPositionChanged;

    static void RequestTargettingPosition(Answer<engine::Vec2> callback) {
        OnRequestTargettingLocation.Raise(callback);
    }
    static void TargetChanged(TransformRef target) { OnTargetChanged.Raise(target); }
    static void TargetLocked(TransformRef target) { OnTargetLocked.Raise(target); }
    static void ToggleTargeting(bool _toggle) { OnToggleTargeting.Raise(_toggle); }
    static void RequestTarget(Answer<TransformRef> callback) { OnRequestTarget.Raise(callback); }
    static void GunsFired(float intensity) { OnGunsFired.Raise(intensity); }
    static void FootHitTheFloor() { OnFootHitTheFloor.Raise(); }
    static void CameraYawChanged(float yaw) { OnCameraYawChanged.Raise(yaw); }
    static void CameraPitchChanged(float pitch) { OnCameraPitchChanged.Raise(pitch); }
    static void AimPositionChanged(engine::Vec2 pos) { OnAimPositionChanged.Raise(pos); }

    // Pools: a request takes a template and gives a live copy

    static inline engine::Request<ObjectRef, ObjectRef> OnRequestSpawnProjectile;
    static inline engine::Event<ObjectRef> OnDespawnProjectile;
    static inline engine::Request<ObjectRef, ObjectRef> OnRequestEnemy;
    static inline engine::Event<TransformRef> OnShipRecycle;

    static ObjectRef RequestSpawnProjectile(ObjectRef projectile) {
        return OnRequestSpawnProjectile.Ask(projectile).value_or(nullptr);
    }
    static void DespawnProjectile(ObjectRef projectile) { OnDespawnProjectile.Raise(projectile); }
    static ObjectRef RequestEnemy(ObjectRef enemy) { return OnRequestEnemy.Ask(enemy).value_or(nullptr); }
    static void ShipRecycle(TransformRef ship) { OnShipRecycle.Raise(ship); }

    // Pickups, special powers and the special turret

    static inline engine::Event<engine::Vec3> OnDropPickup;
    static inline engine::Event<PickupType, float> OnPickup;
    /// The callback is told the stock of each power in turn.
    static inline engine::Event<Answer<SpecialType, int>> OnRequestSpecialAmount;
    static inline engine::Event<SpecialType, int> OnSpecialClick;
    static inline engine::Event<SpecialType, int> OnSpecialUsed;
    static inline engine::Request<float, SpecialType> OnRequestSpecialDamage;
    static inline engine::Event<float> OnBoost;
    /// How far reloading and firing have come, in 0..1.
    static inline engine::Event<float> OnUpdateSpecialTurretCooldown;
    static inline engine::Event<float> OnUpdateSpecialTurretDuration;
    static inline engine::Event<TurretType> OnSpecialTurretAvailable;
    static inline engine::Event<bool> OnSpecialTurretInRange;

    static void DropPickup(engine::Vec3 position) { OnDropPickup.Raise(position); }
    static void Pickup(PickupType type, float value) { OnPickup.Raise(type, value); }
    static void RequestSpecialAmount(Answer<SpecialType, int> action) { OnRequestSpecialAmount.Raise(action); }
    static void SpecialClicked(SpecialType type, int amount) { OnSpecialClick.Raise(type, amount); }
    static void SpecialUsed(SpecialType type, int amount) { OnSpecialUsed.Raise(type, amount); }
    static float RequestSpecialDamage(SpecialType type) { return OnRequestSpecialDamage.Ask(type).value_or(0.0f); }
    static void DoBoost(float duration) { OnBoost.Raise(duration); }
    static void UpdateSpecialTurretCooldown(float cooldown) { OnUpdateSpecialTurretCooldown.Raise(cooldown); }
    static void UpdateSpecialTurretDuration(float duration) { OnUpdateSpecialTurretDuration.Raise(duration); }
    static void SpecialTurretAvailable(TurretType turretType) { OnSpecialTurretAvailable.Raise(turretType); }
    static void SpecialTurretInRange(bool inRange) { OnSpecialTurretInRange.Raise(inRange); }

    // Objectives

    static inline engine::Event<float, float, const std::string&> OnSetObjectiveTimeLimit;
    static inline engine::Event<> OnHideObjectiveTimeLimit;
    static inline engine::Event<TransformRef> OnRegisterDestination;
    static inline engine::Event<TransformRef> OnUnregisterDestination;

    static void SetObjectiveTimeLimit(float timeLimit, float remainingTime, const std::string& objectiveDescription) {
        OnSetObjectiveTimeLimit.Raise(timeLimit, remainingTime, objectiveDescription);
    }
    static void HideObjectiveTimeLimit() { OnHideObjectiveTimeLimit.Raise(); }
    static void RegisterDestination(TransformRef tr) { OnRegisterDestination.Raise(tr); }
    static void UnregisterDestination(TransformRef tr) { OnUnregisterDestination.Raise(tr); }

    // The endless mode

    static inline engine::Event<int> OnWaveStart;
    static inline engine::Event<int> OnWaveClear;
    static inline engine::Event<int> OnWaveFailed;
    static inline engine::Event<> OnWaveClearAnimationFinished;
    static inline engine::Event<> OnWaveFailAnimationFinished;
    static inline engine::Event<> OnEmergencyRepairShip;
    static inline engine::Event<> OnRestartEndless;

    static void WaveStart(int index) { OnWaveStart.Raise(index); }
    static void WaveClear(int index) { OnWaveClear.Raise(index); }
    static void WaveFailed(int index) { OnWaveFailed.Raise(index); }
    static void WaveClearAnimationFinished() { OnWaveClearAnimationFinished.Raise(); }
    static void WaveFailAnimationFinished() { OnWaveFailAnimationFinished.Raise(); }
    static void EmergencyRepairShip() { OnEmergencyRepairShip.Raise(); }
    static void RestartEndless() { OnRestartEndless.Raise(); }

    // Ending, choosing and loading missions

    /// These two come when the victory or defeat sequence has ended. If anyone listens, the host's advert goes first.
    static inline engine::Event<> OnMissionComplete;
    static inline engine::Event<> OnMissionFail;
    /// Campaigns count from 0 and missions from 1; the difficulty is a DifficultyType's value.
    static inline engine::Event<int> OnSetCampaign;
    static inline engine::Event<int> OnSetMission;
    static inline engine::Event<int> OnSetSpecialMission;
    static inline engine::Event<int> OnSetDifficulty;
    /// The factor on the enemies' strength.
    static inline engine::Request<float> OnRequestDifficulty;
    static inline engine::Event<> OnLoadNextMission;
    static inline engine::Event<> OnLoadNextSpecialMission;
    static inline engine::Event<> OnRestartMission;
    static inline engine::Event<> OnLoadMenu;
    static inline engine::Event<> OnDifficultyCompleted;
    static inline engine::Event<> OnShowWinScreen;
    static inline engine::Event<> OnShowFailScreen;

    static void MissionComplete();
    static void MissionFail();
    static void SetCampain(int value) { OnSetCampaign.Raise(value); }
    static void SetMission(int value) { OnSetMission.Raise(value); }
    static void SetSpecialMission(int value) { OnSetSpecialMission.Raise(value); }
    static void SetDifficulty(int value) { OnSetDifficulty.Raise(value); }
    static float RequestDifficulty() { return OnRequestDifficulty.Ask().value_or(1.0f); }
    static void LoadNextMission() { OnLoadNextMission.Raise(); }
    static void LoadNextSpecialMission() { OnLoadNextSpecialMission.Raise(); }
    static void RestartMission() { OnRestartMission.Raise(); }
    static void LoadMenu() { OnLoadMenu.Raise(); }
    static void DifficultyCompleted() { OnDifficultyCompleted.Raise(); }
    static void ShowWinScreen() { OnShowWinScreen.Raise(); }
    static void ShowFailScreen() { OnShowFailScreen.Raise(); }

    // The player's choices

    static inline engine::Event<int> OnFactionChanged;
    /// These two carry a ControlType's value.
    static inline engine::Event<Answer<int>> OnRequestRotateControlSetup;
    static inline engine::Event<int> OnRotateControlSetupChanged;
    /// These two carry a ThrottleType's value, which is the joystick's when nobody answers.
    static inline engine::Event<Answer<int>> OnMovementControlSetup;
    static inline engine::Event<int> OnMovementSetupChanged;

    static void FactionChanged(int index) { OnFactionChanged.Raise(index); }
    static void GetCameraControl(Answer<int> callback) { OnRequestRotateControlSetup.Raise(callback); }
    static void SetCameraControl(int controls) { OnRotateControlSetupChanged.Raise(controls); }
    static void GetMovementControl(Answer<int> callback);
    static void SetMovementControl(int controls) { OnMovementSetupChanged.Raise(controls); }
};
