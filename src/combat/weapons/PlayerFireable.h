#pragma once

#include "combat/weapons/Fireable.h"

class EnemyDetection;

/// A gun group of the player's vehicle. A controllable group turns with the camera and fires on the fire input, at
/// the crosshair's target (led on the easiest difficulty) or else at the point under the crosshair. An automatic
/// group finds enemies itself in a detection sphere and fires at them.
class PlayerFireable : public Fireable {
public:
    static constexpr float DetectionRadius = 250;

    static void Describe(engine::TypeBuilder<PlayerFireable>& type);

    /// Fires at the current target or the aimed point.
    void FireCommand();
    void AutomaticFireOnTarget(engine::Ref<engine::Transform> target);

    /// The led aim point of an enemy tank, or zero for any other target.
    engine::Vec3 GetProjectedPosition() const;

    void EventManager_OnPickup(PickupType type, float value);
    void EventManager_OnAimChanged(engine::Vec2 position);
    void EventManager_OnTargetChanged(engine::Ref<engine::Transform> target);
    void EventManager_OnCameraYawChanged(float angle);

    void OnGunFired() override;
    engine::Ref<engine::SceneObject> SpawnProjectile() override;
    void SetLayer(engine::SceneObject& object) override;

    engine::Ref<engine::Transform> CurrentTarget() const { return curTarget; }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;

private:
    void ListenToControls(bool listen);

    engine::Ref<engine::Transform> curTarget;
    DifficultyType difficulty = DifficultyType::Normal;
    engine::Vec2 AimPos{0};
    engine::Ref<EnemyDetection> detection;
    bool started = false;
};
