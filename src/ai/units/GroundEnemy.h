#pragma once

#include "combat/vehicles/CharacterShip.h"

class EnemyShipData;
class PlayerShipData;

/// What a ground unit is: its name is the id of the model to build.
enum class GroundType { AntiTank, AntiAir, ConvoyTruck, Supplies, OilRig };

/// A fixed emplacement or object of a battle: a gun, a parked truck, a supply dump or an oil rig. It builds its model,
/// takes its health from the model's figures scaled by the mission's difficulty, and registers as an enemy, or as
/// an ally when flagged. It has no tree and never moves; its guns choose their own targets.
class GroundEnemy : public CharacterShip {
public:
    ::GroundType GroundType = ::GroundType::AntiTank;
    bool IsAlly = false;

    static void Describe(engine::TypeBuilder<GroundEnemy>& type);

    engine::Ref<EnemyShipData> shipData;
    engine::Ref<PlayerShipData> playerData;
    float difficultyModifier = 1;

    void InitializeShip(::ShipObject& model) override;

protected:
    void OnFirstFrame() override;

    GunValues GetGunValues(::SlotType slot) override;
    engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable) override;
    ::ProjectileType GetProjectileForSlot(::SlotType slot) override;
    std::vector<engine::Ref<engine::AudioClip>> SetSoundForSlot(::SlotType slot) override;
    void SetShipLayer(engine::SceneObject& model) override;
    Fireable& AddFireableComponent() override;
};
