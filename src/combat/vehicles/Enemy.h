#pragma once

#include "combat/vehicles/CharacterShip.h"

class EnemyShipData;
class PlayerShipData;

/// The base of every vehicle that the computer drives, enemy or ally: it builds the model that its TankType names,
/// announces itself to the battle, takes its strength from the model's enemy figures scaled by the mission's
/// difficulty, and can be pushed by an impulse.
class Enemy : public CharacterShip {
public:
    /// The boss health bar shows the first registered boss.
    bool IsBoss = false;

    /// The model to build; spawners write it into the template.
    ::TankType TankType = ::TankType::German_Panther;
    engine::Ref<EnemyShipData> shipData;
    engine::Ref<PlayerShipData> playerData;

    /// Strength multiplier, taken once when the model is built.
    float difficultyModifier = 1;

    static void Describe(engine::TypeBuilder<Enemy>& type);

    /// Builds the model and announces the unit.
    void SpawnAndRegister();

    void InitializeShip(::ShipObject& model) override;

    virtual void Register();
    virtual float GetDifficultyModifier();

    /// A knock-back: an impulse at a world position, on a body made dynamic.
    virtual void AddForce(engine::Vec3 force, engine::Vec3 position);

protected:
    void OnFirstFrame() override { SpawnAndRegister(); }

    std::vector<engine::Ref<engine::AudioClip>> SetSoundForSlot(::SlotType slot) override;
    GunValues GetGunValues(::SlotType slot) override;
    engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable) override;
    ::ProjectileType GetProjectileForSlot(::SlotType slot) override;
    void SetShipLayer(engine::SceneObject& model) override;
    Fireable& AddFireableComponent() override;
};
