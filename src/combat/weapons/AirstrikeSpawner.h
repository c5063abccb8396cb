#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Answers the spending of an airstrike: when there is a living target and the interval has passed, an aircraft
/// comes in from behind the camera with the target in its behaviour tree; otherwise the charge is given back.
class AirstrikeSpawner : public engine::Component {
public:
    /// Carries a behaviour tree with a transform variable "Target".
    engine::Ref<engine::SceneObject> AircraftPrefab;
    float fireCooldown = 3;
    float primaryFireCooldown = 1;

    /// A shorter interval and no refunds; cleared when the spawner is disabled.
    bool primaryFireAirstrike = false;

    static void Describe(engine::TypeBuilder<AirstrikeSpawner>& type);

    /// The living foe within the radius of the player that lies furthest ahead along the camera's view.
    static engine::Ref<engine::Transform> FindClosedTarget(engine::Ref<engine::Transform> player, float radius);

    /// True without a transform, or when its Health is missing or not alive.
    static bool TargetDead(engine::Ref<engine::Transform> trans);

    virtual void RegisterPlayer(engine::Ref<engine::Transform> trans) { player = trans; }
    void EventManager_OnSpecialUsed(SpecialType type, int amount);
    void EventManager_OnTargetChanged(engine::Ref<engine::Transform> target) { currentTarget = target; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FireAirstrike();

    engine::Ref<engine::Transform> currentTarget;
    float previousFireTime = 0;
    engine::Ref<engine::Transform> player;
};
