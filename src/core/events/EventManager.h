/*
 * Carries news and questions between parts of the game through static lists of listeners. News
 * goes out by Raise and expects nothing back. A question goes either through a request, whose Ask
 * yields the answer or else a fallback written here, or through an event that carries the asker's
 * callback. The lists are the only state, and they live as long as the program, so they outlast
 * the scenes whose components join them. No last value is stored, so a component that joins late
 * has to ask for what it missed.
 */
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

    // The forms of listener lists, by what their listeners take and give. Components use them for events of their own
    // too. A request's answer is the last listener's.
    using Event = engine::Event<>;
    // The value may itself be an Answer, as in OnRequestTarget. The event is then a question, and
    // the listener replies through the callback.
    template <class T>
    using GenericDelegate = engine::Event<T>;
    // A question without an argument, such as OnRequestPlayer. Ask gives an optional that is empty
    // when there is no answer, so the methods below add a fallback with value_or.
    template <class T>
    using GenericReturn = engine::Request<T>;
    // The answer's type comes first and the argument's second: ReturnDelegate<float, SpecialType>
    // takes a SpecialType and gives a float. With one type, as in ReturnDelegate<TransformRef>,
    // the same type goes in and comes out.
    template <class T, class Y = T>
    using ReturnDelegate = engine::Request<T, Y>;
    // Values reach the listeners in the order of the types, so a handler of OnPickup takes the
    // PickupType first and the float second.
    template <class T, class Y>
    using GenericDoubleDelegate = engine::Event<T, Y>;
    template <class T, class Y, class Z>
    using GenericTripleDelegate = engine::Event<T, Y, Z>;

    // The members are all static, so an object of this class would serve no purpose.
    EventManager() = delete;

    // Driving and camera input

    /// x steers and y is throttle less brake, each in -1..1.
    static inline GenericDelegate<engine::Vec2> OnInputChanged;
    // Steering, throttle and brake also have events of their own. Nothing here joins them to
    // OnInputChanged, so a source that wants both kinds of listener to hear must raise both.
    static inline GenericDelegate<float> OnSteeringInputChanged;
    static inline GenericDelegate<float> OnThrottleInputChanged;
    static inline GenericDelegate<float> OnBrakeInputChanged;
    static inline Event OnFireInput;
    static inline Event OnSpecialTurretFire;
    // A source of zoom input calls Raise on this list itself, since the methods below do not cover
    // it.
    static inline Event OnZoomInput;
    static inline GenericDelegate<engine::Vec3> OnCameraForward;
    /// The device's resting tilt, read when a battle starts.
    static inline GenericDelegate<float> OnXAccelerationSet;
    static inline GenericDelegate<float> OnYAccelerationSet;
    /// What turns the camera: tilt or a drag.
    static inline GenericDelegate<float> OnXAccelerationChanged;
    static inline GenericDelegate<float> OnYAccelerationChanged;

    // With the throttle at 1 and the brake at 0.25, y is 0.75. The value is passed on as it comes,
    // so the caller must keep it in range.
    static void UpdateInput(engine::Vec2 input) { OnInputChanged.Raise(input); }
    static void UpdateSteeringInput(float input) { OnSteeringInputChanged.Raise(input); }
    static void UpdateThrottleInput(float input) { OnThrottleInputChanged.Raise(input); }
    static void UpdateBrakeInput(float input) { OnBrakeInputChanged.Raise(input); }
    static void FireInput() { OnFireInput.Raise(); }
    static void SpecialTurreFire() { OnSpecialTurretFire.Raise(); }
    static void CameraForward(engine::Vec3 pos) { OnCameraForward.Raise(pos); }
    // The Set pair sends the reference taken at the start, and the Update pair sends the running
    // values. A listener that measures movement against the rest position needs both.
    static void SetXAcceleration(float input) { OnXAccelerationSet.Raise(input); }
    static void SetYAcceleration(float input) { OnYAccelerationSet.Raise(input); }
    static void UpdateXAcceleration(float input) { OnXAccelerationChanged.Raise(input); }
    static void UpdateYAcceleration(float input) { OnYAccelerationChanged.Raise(input); }

    // Combatants

    static inline GenericDelegate<TransformRef> OnRegisterPlayer;
    // Serves those who come too late to hear OnRegisterPlayer: they ask, and whoever knows the
    // player answers.
    static inline GenericReturn<TransformRef> OnRequestPlayer;
    static inline GenericDelegate<TransformRef> OnRegisterEnemy;
    /// Takes the asker's own transform.
    static inline ReturnDelegate<TransformRef> OnRequestRandomEnemy;
    static inline GenericDelegate<TransformRef> OnRegisterTargetEnemy;
    static inline GenericDelegate<TransformRef> OnRegisterAlly;
    static inline GenericDelegate<TransformRef> OnRegisterNavAgent;
    // The transform tells whose size it is. Registering the ship itself is a separate event.
    static inline GenericDoubleDelegate<TransformRef, float> OnRegisterShipSize;
    // Carries no transform, unlike the events for enemies and allies. A listener that needs the
    // player's must already hold it or ask for it.
    static inline Event OnPlayerKilled;
    static inline GenericDelegate<TransformRef> OnEnemyKilled;
    static inline GenericDelegate<TransformRef> OnAllyKilled;
    static inline GenericDelegate<TransformRef> OnAgentKilled;
    /// Fractions of the start health and of the top speed.
    static inline GenericDelegate<float> OnPlayerHealthChanged;
    static inline GenericDelegate<float> OnPlayerSpeedChanged;

    static void RegisterPlayer(TransformRef tr) { OnRegisterPlayer.Raise(tr); }
    // Null when nobody answers, as in a test scene whose only player is a TestPlayer, so callers
    // test the result before they use it.
    static TransformRef RequestPlayer() { return OnRequestPlayer.Ask().value_or(nullptr); }
    static void RegisterEnemy(TransformRef tr) { OnRegisterEnemy.Raise(tr); }
    // Null means either that no listener answered or that the answer itself was null. The caller
    // cannot tell the two apart.
    static TransformRef RequestRandomEnemy(TransformRef tr) { return OnRequestRandomEnemy.Ask(tr).value_or(nullptr); }
    static void RegisterTargetEnemy(TransformRef tr) { OnRegisterTargetEnemy.Raise(tr); }
    static void RegisterAlly(TransformRef tr) { OnRegisterAlly.Raise(tr); }
    static void RegisterNavAgent(TransformRef tr) { OnRegisterNavAgent.Raise(tr); }
    static void RegisterShipSize(TransformRef tr, float size) { OnRegisterShipSize.Raise(tr, size); }
    static void PlayerKilled() { OnPlayerKilled.Raise(); }
    static void EnemyKilled(TransformRef tr) { OnEnemyKilled.Raise(tr); }
    static void AllyKilled(TransformRef tr) { OnAllyKilled.Raise(tr); }
    static void AgentKilled(TransformRef tr) { OnAgentKilled.Raise(tr); }
    // The sender divides before it calls: 50 health left of 200 at the start is sent as 0.25.
    static void PlayerHealthChanged(float amount) { OnPlayerHealthChanged.Raise(amount); }
    static void PlayerSpeedChanged(float amount) { OnPlayerSpeedChanged.Raise(amount); }

    // Targeting, firing and the camera

    static inline GenericDelegate<Answer<engine::Vec2>> OnRequestTargettingLocation;
    /// The target is absent when it is lost or released.
    static inline GenericDelegate<TransformRef> OnTargetChanged;
    // A lock is announced apart from a change of target, so a listener that shows both joins both
    // lists.
    static inline GenericDelegate<TransformRef> OnTargetLocked;
    static inline GenericDelegate<bool> OnToggleTargeting;
    // The target comes through the callback and not as a return value. Without a listener the
    // callback is not run, so the asker sets its own starting value, such as null, before it asks.
    static inline GenericDelegate<Answer<TransformRef>> OnRequestTarget;
    static inline GenericDelegate<float> OnGunsFired;
    static inline Event OnFootHitTheFloor;
    static inline GenericDelegate<float> OnCameraYawChanged;
    static inline GenericDelegate<float> OnCameraPitchChanged;
    static inline GenericDelegate<engine::Vec2> OnAimPositionChanged;

    // Listeners get a reference to the asker's callback, which may be a temporary that ends with
    // this call. They must not keep the reference for later.
    static void RequestTargettingPosition(Answer<engine::Vec2> callback) {
        OnRequestTargettingLocation.Raise(callback);
    }
    // Null is a valid value here, so listeners check for it before they read the transform.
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

    static inline ReturnDelegate<ObjectRef> OnRequestSpawnProjectile;
    static inline GenericDelegate<ObjectRef> OnDespawnProjectile;
    static inline ReturnDelegate<ObjectRef> OnRequestEnemy;
    static inline GenericDelegate<TransformRef> OnShipRecycle;

    // Null when no pool answers, so the caller tests the result before it places the projectile.
    // The copy is handed back with DespawnProjectile, which lets the pool know that it is free.
    static ObjectRef RequestSpawnProjectile(ObjectRef projectile) {
        return OnRequestSpawnProjectile.Ask(projectile).value_or(nullptr);
    }
    static void DespawnProjectile(ObjectRef projectile) { OnDespawnProjectile.Raise(projectile); }
    static ObjectRef RequestEnemy(ObjectRef enemy) { return OnRequestEnemy.Ask(enemy).value_or(nullptr); }
    // Takes the ship's transform, while RequestEnemy gives an object, so the two ends of a ship's
    // life use different kinds of reference.
    static void ShipRecycle(TransformRef ship) { OnShipRecycle.Raise(ship); }

    // Pickups, special powers and the special turret

    static inline GenericDelegate<engine::Vec3> OnDropPickup;
    static inline GenericDoubleDelegate<PickupType, float> OnPickup;
    /// The callback is told the stock of each power in turn.
    static inline GenericDelegate<Answer<SpecialType, int>> OnRequestSpecialAmount;
    // A click and a use are separate events with the same values. Hearing the first does not tell
    // a listener that the power was used.
    static inline GenericDoubleDelegate<SpecialType, int> OnSpecialClick;
    static inline GenericDoubleDelegate<SpecialType, int> OnSpecialUsed;
    static inline ReturnDelegate<float, SpecialType> OnRequestSpecialDamage;
    static inline GenericDelegate<float> OnBoost;
    /// How far reloading and firing have come, in 0..1.
    static inline GenericDelegate<float> OnUpdateSpecialTurretCooldown;
    static inline GenericDelegate<float> OnUpdateSpecialTurretDuration;
    static inline GenericDelegate<TurretType> OnSpecialTurretAvailable;
    static inline GenericDelegate<bool> OnSpecialTurretInRange;

    static void DropPickup(engine::Vec3 position) { OnDropPickup.Raise(position); }
    static void Pickup(PickupType type, float value) { OnPickup.Raise(type, value); }
    // The callback can run several times before this returns, once for each power reported. The
    // asker has to sort the amounts by their SpecialType and not take the first one as the whole
    // answer.
    static void RequestSpecialAmount(Answer<SpecialType, int> action) { OnRequestSpecialAmount.Raise(action); }
    static void SpecialClicked(SpecialType type, int amount) { OnSpecialClick.Raise(type, amount); }
    static void SpecialUsed(SpecialType type, int amount) { OnSpecialUsed.Raise(type, amount); }
    // Zero stands for a missing answer as well as for an answer of 0, so it does not show whether
    // anybody listens.
    static float RequestSpecialDamage(SpecialType type) { return OnRequestSpecialDamage.Ask(type).value_or(0.0f); }
    static void DoBoost(float duration) { OnBoost.Raise(duration); }
    // Three seconds into a reload of twelve are sent as 0.25. The sender works out the fraction,
    // since it is passed on unchanged.
    static void UpdateSpecialTurretCooldown(float cooldown) { OnUpdateSpecialTurretCooldown.Raise(cooldown); }
    static void UpdateSpecialTurretDuration(float duration) { OnUpdateSpecialTurretDuration.Raise(duration); }
    static void SpecialTurretAvailable(TurretType turretType) { OnSpecialTurretAvailable.Raise(turretType); }
    static void SpecialTurretInRange(bool inRange) { OnSpecialTurretInRange.Raise(inRange); }

    // Objectives

    static inline GenericTripleDelegate<float, float, const std::string&> OnSetObjectiveTimeLimit;
    static inline Event OnHideObjectiveTimeLimit;
    static inline GenericDelegate<TransformRef> OnRegisterDestination;
    static inline GenericDelegate<TransformRef> OnUnregisterDestination;

    // The first two arguments are both floats, so the compiler does not notice when they are
    // swapped: the whole limit comes first, then what is left of it. A listener that keeps the
    // description must copy the string, because the reference is only sure to hold during the
    // call.
    static void SetObjectiveTimeLimit(float timeLimit, float remainingTime, const std::string& objectiveDescription) {
        OnSetObjectiveTimeLimit.Raise(timeLimit, remainingTime, objectiveDescription);
    }
    static void HideObjectiveTimeLimit() { OnHideObjectiveTimeLimit.Raise(); }
    static void RegisterDestination(TransformRef tr) { OnRegisterDestination.Raise(tr); }
    static void UnregisterDestination(TransformRef tr) { OnUnregisterDestination.Raise(tr); }

    // The endless mode

    static inline GenericDelegate<int> OnWaveStart;
    static inline GenericDelegate<int> OnWaveClear;
    static inline GenericDelegate<int> OnWaveFailed;
    // The end of the animation is an event of its own and carries no index. What must wait for the
    // animation joins this list, and takes the wave's index from OnWaveClear if it needs it.
    static inline Event OnWaveClearAnimationFinished;
    static inline Event OnWaveFailAnimationFinished;
    static inline Event OnEmergencyRepairShip;
    static inline Event OnRestartEndless;

    static void WaveStart(int index) { OnWaveStart.Raise(index); }
    static void WaveClear(int index) { OnWaveClear.Raise(index); }
    static void WaveFailed(int index) { OnWaveFailed.Raise(index); }
    static void WaveClearAnimationFinished() { OnWaveClearAnimationFinished.Raise(); }
    static void WaveFailAnimationFinished() { OnWaveFailAnimationFinished.Raise(); }
    static void EmergencyRepairShip() { OnEmergencyRepairShip.Raise(); }
    static void RestartEndless() { OnRestartEndless.Raise(); }

    // Ending, choosing and loading missions

    /// These two come when the victory or defeat sequence has ended. If anyone listens, the host's advert goes first.
    static inline Event OnMissionComplete;
    static inline Event OnMissionFail;
    /// Campaigns count from 0 and missions from 1; the difficulty is a DifficultyType's value.
    static inline GenericDelegate<int> OnSetCampaign;
    static inline GenericDelegate<int> OnSetMission;
    static inline GenericDelegate<int> OnSetSpecialMission;
    static inline GenericDelegate<int> OnSetDifficulty;
    /// The factor on the enemies' strength.
    static inline GenericReturn<float> OnRequestDifficulty;
    static inline Event OnLoadNextMission;
    static inline Event OnLoadNextSpecialMission;
    static inline Event OnRestartMission;
    static inline Event OnLoadMenu;
    static inline Event OnDifficultyCompleted;
    static inline Event OnShowWinScreen;
    static inline Event OnShowFailScreen;

    // These two are defined in the source file because they do more than raise. Calling Raise on
    // their lists directly would leave out the advert step.
    static void MissionComplete();
    static void MissionFail();
    static void SetCampain(int value) { OnSetCampaign.Raise(value); }
    // The third mission of the first campaign is campaign 0 and mission 3. The two numbers travel
    // in separate events, so a listener that needs both has to keep one until the other comes.
    static void SetMission(int value) { OnSetMission.Raise(value); }
    static void SetSpecialMission(int value) { OnSetSpecialMission.Raise(value); }
    // Takes the number of the chosen level, not the factor that RequestDifficulty gives. The two
    // must not be mixed, although an int converts to a float without complaint.
    static void SetDifficulty(int value) { OnSetDifficulty.Raise(value); }
    // Without an answer the factor is 1, which changes nothing: a strength of 80 stays 80 * 1 =
    // 80. A fallback of 0 would wipe the strength out.
    static float RequestDifficulty() { return OnRequestDifficulty.Ask().value_or(1.0f); }
    static void LoadNextMission() { OnLoadNextMission.Raise(); }
    static void LoadNextSpecialMission() { OnLoadNextSpecialMission.Raise(); }
    static void RestartMission() { OnRestartMission.Raise(); }
    static void LoadMenu() { OnLoadMenu.Raise(); }
    static void DifficultyCompleted() { OnDifficultyCompleted.Raise(); }
    static void ShowWinScreen() { OnShowWinScreen.Raise(); }
    static void ShowFailScreen() { OnShowFailScreen.Raise(); }

    // The player's choices

    static inline GenericDelegate<int> OnFactionChanged;
    /// These two carry a ControlType's value.
    static inline GenericDelegate<Answer<int>> OnRequestRotateControlSetup;
    static inline GenericDelegate<int> OnRotateControlSetupChanged;
    /// These two carry a ThrottleType's value, which is the joystick's when nobody answers.
    static inline GenericDelegate<Answer<int>> OnMovementControlSetup;
    static inline GenericDelegate<int> OnMovementSetupChanged;

    static void FactionChanged(int index) { OnFactionChanged.Raise(index); }
    // Has no fallback, unlike GetMovementControl. When nobody listens the callback is not run, and
    // the asker keeps the value it had.
    static void GetCameraControl(Answer<int> callback) { OnRequestRotateControlSetup.Raise(callback); }
    static void SetCameraControl(int controls) { OnRotateControlSetupChanged.Raise(controls); }
    static void GetMovementControl(Answer<int> callback);
    // Announces a new choice. OnMovementControlSetup, despite its similar name, is the question
    // about the present choice and hands its listeners a callback.
    static void SetMovementControl(int controls) { OnMovementSetupChanged.Raise(controls); }
};
