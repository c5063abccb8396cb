#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Marks where the player starts a battle, and puts the player's vehicle there when it wakes.
class PlayerSpawner : public engine::Component {
public:
    /// Carries a Player or a MechPlayer.
    engine::Ref<engine::SceneObject> PlayerPrefab;

    /// A mech's template, for when the account's vehicle walks; without one the player template serves.
    engine::Ref<engine::SceneObject> MechPrefab;

    /// An extra turret placed on the vehicle.
    engine::Ref<engine::SceneObject> TurretPrefab;
    bool playerSpawned = false;

    /// Replaces the account's vehicle with OverrideVehicle.
    bool useShipOverride = false;
    TankType OverrideVehicle = TankType::German_Panther;

    static void Describe(engine::TypeBuilder<PlayerSpawner>& type);

    /// The player's vehicle that this spawner made.
    engine::Ref<engine::SceneObject> Spawned() const { return spawned; }

protected:
    void OnWake() override;

private:
    const engine::Ref<engine::SceneObject>& TemplateForAccount() const;

    engine::Ref<engine::SceneObject> spawned;
};
