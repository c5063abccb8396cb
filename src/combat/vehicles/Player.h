#pragma once

#include "combat/vehicles/PlayerShip.h"

class CommanderDataObject;
class PlayerShipData;

/// The player's vehicle in a battle: it builds the vehicle and commander that the account has chosen, turns the
/// saved upgrades and the commander's bonuses into speed, armour and gun values, and answers the battle's requests
/// for the player and for the damage of special powers.
class Player : public PlayerShip {
public:
    engine::Ref<CommanderDataObject> commanderData;

    /// The flag cloth of the model, when it has one.
    engine::Ref<engine::SceneObject> flag;

    /// The first gun of the first weapon group.
    engine::Ref<engine::SceneObject> currentGun;

    static void Describe(engine::TypeBuilder<Player>& type);

    engine::Ref<::PlayerShipData> PlayerShipData() const { return playerShipData; }

    /// The last player that started, and its first gun.
    static engine::Ref<engine::SceneObject> GetPlayer() { return playerObject; }
    static engine::Ref<engine::SceneObject> GetBarrel() { return barrelObject; }

    void InitializeShip(::ShipObject& model) override;
    void SpawnFlag() override;

    /// Turns the record and the commander into the vehicle's values.
    void SetShipStats();

    /// The slot's upgrade level over 5; a slot that the record lacks counts as level 0.
    float GetCalcUpgrade(UpgradeSlotType slot) const;

    /// Hides the flag and shows it again three frames later, so that the cloth settles where the vehicle now is.
    void ResetFlag();

    /// Stops the vehicle's movement model; unlike the speed bonus's reset.
    void ResetSpeed() { currentSpeed = 0; }

    void SetupPlayerForAI();
    float MechDLCTurretsStats();
    void SetGunForSlot();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

    void OnGunSpawned(Gun& gun) override;
    std::vector<engine::Ref<engine::AudioClip>> SetSoundForSlot(::SlotType slot) override;
    GunValues GetGunValues(::SlotType slot) override;
    engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable) override;
    ::ProjectileType GetProjectileForSlot(::SlotType slot) override;
    void SetShipLayer(engine::SceneObject& model) override;
    Fireable& AddFireableComponent() override;
    void OnSpeedChanged() override;

private:
    engine::Routine FlagReset();
    float PrimaryStat() const;
    float AutomaticStat() const;
    float CommanderValue(UpgradeSlotType slot) const;
    void EventManager_OnPickup(PickupType type, float value);
    engine::Ref<engine::Transform> EventManager_OnRequestPlayer();
    float EventManager_OnRequestSpecialDamage(SpecialType type);

    engine::Ref<::PlayerShipData> playerShipData;
    static inline engine::Ref<engine::SceneObject> playerObject;
    static inline engine::Ref<engine::SceneObject> barrelObject;
};
