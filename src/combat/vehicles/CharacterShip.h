#pragma once

#include "combat/vehicles/Ship.h"
#include "core/data/ShipStats.h"
#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Layers.h"

class Fireable;
class FlagSpawner;
class Gun;
class SetVehicleStats;
class ShipDataObject;
class ShipInfo;
class ShipObject;
struct GunSlot;

/// The assembly shared by every armed vehicle: from a vehicle id of the database it builds the model, one weapon
/// group for each gun slot with the slot's guns, the special turret, the skin and the flag, and keeps the vehicle's
/// saved record. Each kind of vehicle decides its guns, shells, sounds, values and layers by overriding the
/// virtual steps.
class CharacterShip : public Ship {
public:
    /// The parent of the model; skins and flags are looked for under it.
    engine::Ref<engine::Transform> SpawnParent;

    /// Copied into every weapon group.
    engine::LayerMask FireLayer;

    /// After the record was saved or changed, and at the end of every SpawnShip.
    engine::Event<> OnShipStatsChanged;
    engine::Event<> OnShipSpawned;

    static void Describe(engine::TypeBuilder<CharacterShip>& type);

    engine::Ref<ShipDataObject> Data() const { return data; }
    ::ShipStats& ShipStats() { return shipStats; }
    const ::ShipStats& ShipStats() const { return shipStats; }
    bool HasShipStats() const { return hasShipStats; }
    ::TurretType SpecialGunType() const { return specialGunType; }
    engine::Ref<::ShipInfo> ShipInfo() const { return shipInfo; }
    const std::string& ShipID() const { return shipId; }
    engine::Ref<::ShipObject> ShipObject() const { return shipObject; }
    const std::vector<engine::Ref<Fireable>>& Fireables() const { return _fireables; }
    const std::vector<engine::Ref<engine::SceneObject>>& SpecialGuns() const { return specialGuns; }

    /// Looked up on the vehicle's object on first use.
    engine::Ref<SetVehicleStats> setVehicleStats();

    virtual bool IsPlayerController() const { return false; }
    virtual void SpawnShip(const std::string& id);
    virtual void InitializeShip(::ShipObject& model);
    virtual void InstantiateShip(const engine::SceneObject& model);

    void Save() { Save(shipId, nullptr); }
    void Save(const std::string& id, const ::ShipStats* stats);
    void Load() { Load(shipId); }
    void Load(const std::string& id);
    virtual void ShipStatsChanged() { OnShipStatsChanged.Raise(); }

    void SetSkin(const std::string& id);
    void SetFlag(const std::string& id);
    virtual void SpawnFlag();
    virtual void SetSpecialGun(const std::string& id);

    /// Swaps the guns of the slot for copies of the template.
    void SetGunForSlot(::SlotType slot, const engine::SceneObject& gun);

    /// A record with every upgrade slot at level 0, or 5 when fully upgraded; locked, with no choices made.
    static ::ShipStats CreateDefaultShipsStats(bool fullyUpgraded);

protected:
    struct GunValues {
        float damage = 1;
        float fireRate = 1;
        float range = 400;
    };

    virtual void OnGunSpawned(Gun& /*gun*/) {}
    virtual std::vector<engine::Ref<engine::AudioClip>> SetSoundForSlot(::SlotType /*slot*/) { return {}; }
    virtual GunValues GetGunValues(::SlotType /*slot*/) { return {}; }

    /// Every kind of vehicle that builds guns decides which.
    virtual engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable);
    virtual ::ProjectileType GetProjectileForSlot(::SlotType /*slot*/) { return ::ProjectileType::None; }
    virtual void SetShipLayer(engine::SceneObject& /*model*/) {}
    virtual Fireable& AddFireableComponent();

    /// The fire sounds of the database's shell of that kind.
    static std::vector<engine::Ref<engine::AudioClip>> FireSoundsOf(::ProjectileType type);

    /// The name of the model's data asset, which is also the id of its gun.
    std::string GunIdOfModel() const;

    const GunSlot* FirstSlotOfType(::SlotType slot) const;

    engine::Ref<ShipDataObject> data;
    ::ShipStats shipStats;
    bool hasShipStats = false;
    engine::Ref<FlagSpawner> flagSpawner;

private:
    /// A vehicle or gun placed below the ground is raised onto it before it is built, so that it neither falls
    /// through nor sits sunk where shells cannot reach it.
    void StandOnTheGround();

    void MountGuns(Fireable& group, const GunSlot& slot, const engine::SceneObject& gun);

    /// A copy of the gun at one of the slot's locations, with that location's yaw limits.
    engine::Ref<Gun> CopyGun(const engine::SceneObject& gun, const GunSlot& slot, size_t location);

    ::TurretType specialGunType = ::TurretType::None;
    engine::Ref<::ShipInfo> shipInfo;
    std::string shipId;
    engine::Ref<::ShipObject> shipObject;
    std::vector<engine::Ref<engine::SceneObject>> specialGuns;
    std::string specialGunId;
    std::vector<engine::Ref<Fireable>> _fireables;
    engine::Ref<SetVehicleStats> _setVehicleStats;
};
