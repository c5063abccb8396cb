/*
 * Builds the player's vehicle from the account's chosen ship and commander and answers battle
 * events about it. The first frame looks up the commander, spawns the ship and then applies the
 * stats; InitializeShip supplies the PlayerShipData that the stat and gun methods work from.
 * Speed, armor and gun damage follow one pattern: upgrade level and commander bonus make a value
 * from 0 to 1, which is then mapped to the value the game uses.
 */
#include "combat/vehicles/Player.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/FlagSpawner.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/FlamethrowerFire.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/PlayerFireable.h"
#include "combat/weapons/SpecialFireable.h"
#include "core/data/CommanderDataObject.h"
#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Walker.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

constexpr float PlayerGunRange = 250;

/// A mech's motor acceleration for each unit of the speed stat.
constexpr float MechAccelerationPerSpeed = 0.35f;

constexpr float SpeedBonusSeconds = 10;

/// What the special weapons scale their damage from.
constexpr float SpecialMainDamage = 35;
constexpr int FlagSettleFrames = 3;

/// What the special powers deal, when the battle asks.
constexpr float TorpedoDamage = 35;
constexpr float FlamethrowerDamage = 105;

}

void Player::Describe(TypeBuilder<Player>& type) {
    type.Base<PlayerShip>();
    type.Method("ResetFlag", &Player::ResetFlag);
    type.Method("ResetSpeed", &Player::ResetSpeed);
    type.Method("SetShipStats", &Player::SetShipStats);
}

void Player::OnEnabled() {
    PlayerShip::OnEnabled();
    EventManager::OnPickup.Add(this, &Player::EventManager_OnPickup);
    EventManager::OnRequestPlayer.Add(this, &Player::EventManager_OnRequestPlayer);
    EventManager::OnRequestSpecialDamage.Add(this, &Player::EventManager_OnRequestSpecialDamage);
}

void Player::OnDisabled() {
    EventManager::OnPickup.Remove(this, &Player::EventManager_OnPickup);
    EventManager::OnRequestPlayer.Remove(this, &Player::EventManager_OnRequestPlayer);
    EventManager::OnRequestSpecialDamage.Remove(this, &Player::EventManager_OnRequestSpecialDamage);
    PlayerShip::OnDisabled();
}

void Player::OnFirstFrame() {
    // Done before the ship is spawned, so behavior trees can already find the player's object
    // under this name.
    SetupPlayerForAI();
    Database& database = Database::Instance();
    const int commander = Account::Instance().CurrentCommandorIndex();
    // An index outside the list leaves commanderData unset, and CommanderValue then adds nothing.
    if (commander >= 0 && static_cast<size_t>(commander) < database.Commanders.size())
        commanderData = database.Commanders[static_cast<size_t>(commander)];
    if (const Found<Database::Tank> tank = database.GetTank(Account::Instance().CurrentShipIndex()))
        SpawnShip(tank->ID);
    // Has to follow the spawn, because without ship stats and playerShipData it returns without
    // setting anything.
    SetShipStats();
    playerObject = GetOwner();
    // The first weapon group of the assembly: the special powers' groups sit on the template before it.
    const Ref<Fireable> first = Fireables().empty() ? nullptr : Fireables()[0];
    if (first && !first->Guns.empty() && first->Guns[0])
        currentGun = barrelObject = first->Guns[0]->GetOwner();
}

void Player::SetupPlayerForAI() {
    GetWorld().Get<BehaviorTrees>().SetGlobal("Player", Ref<SceneObject>(GetOwner()));
}

void Player::InitializeShip(::ShipObject& model) {
    // Set before the base call, so that GetGunValues finds the stats if it is asked while the base
    // sets up the model; without them it returns before working out the damage.
    playerShipData = model.ShipData.As<::PlayerShipData>();
    PlayerShip::InitializeShip(model);
    if (!playerShipData)
        LogError("Player {} ship does not have PlayerShipData:", ShipID());
    for (const Ref<SpecialFireable>& special : GetOwner().FindAll<SpecialFireable>())
        special->InitializeSpecial(SpecialMainDamage);
    if (flagSpawner && flagSpawner->flag)
        flag = flagSpawner->flag->GetOwner();
    SpawnFlag();
    ResetFlag();
    SetSpecialGun(ShipStats().SpecialGunId);
}

void Player::SpawnFlag() {
    CharacterShip::SpawnFlag();
    // Read again after the base has run, so that flag refers to the object that ResetFlag is about
    // to switch.
    if (flagSpawner && flagSpawner->flag)
        flag = flagSpawner->flag->GetOwner();
}

void Player::ResetFlag() {
    StartRoutine(FlagReset());
}

// Switches the flag object off, waits three frame ends and switches it on again, which restarts
// its components. Without a flag it ends at once.
Routine Player::FlagReset() {
    if (!flag)
        co_return;
    flag->SetActive(false);
    for (int frame = 0; frame < FlagSettleFrames; ++frame)
        co_await EndOfFrame();
    // The flag may have been destroyed during the wait, so it is checked again.
    if (flag)
        flag->SetActive(true);
}

// The level as a share of MaxLevel: 0 without the upgrade and 0.5 at half the levels. The cast
// keeps the division from cutting the fraction off.
float Player::GetCalcUpgrade(UpgradeSlotType slot) const {
    const Found<const UpgradeSlotInfo> upgrade = ShipStats().GetUpgrade(slot);
    return upgrade ? static_cast<float>(upgrade->Level) / ::ShipStats::MaxLevel : 0;
}

float Player::CommanderValue(UpgradeSlotType slot) const {
    return commanderData ? commanderData->GetCommanderValue(slot) : 0;
}

// Blends between the ship's lowest and highest value by upgrade share, then adds the commander's
// part. With 0.2 and 0.6, half the levels give 0.4; a commander weight of 0.1 and value of 1 make
// it 0.5. Callers must check playerShipData first, since it is dereferenced here.
float Player::PrimaryStat() const {
    const ::PlayerShipData& stats = *playerShipData;
    return Clamp01(Lerp(stats.PrimaryGunLvlMin, stats.PrimaryGunLvlMax, GetCalcUpgrade(UpgradeSlotType::PrimairyGun)) +
                   stats.CommanderPrimaryDamage * CommanderValue(UpgradeSlotType::PrimairyGun));
}

// Works like PrimaryStat, but from the secondary gun's upgrade and commander value, and with the
// same need for playerShipData.
float Player::AutomaticStat() const {
    const ::PlayerShipData& stats = *playerShipData;
    return Clamp01(
        Lerp(stats.AutomaticGunLvlMin, stats.AutomaticGunLvlMax, GetCalcUpgrade(UpgradeSlotType::SecondaryGun)) +
        stats.CommanderAutomaticDamage * CommanderValue(UpgradeSlotType::SecondaryGun));
}

void Player::SetShipStats() {
    if (!HasShipStats() || !playerShipData)
        return;
    const ::PlayerShipData& stats = *playerShipData;
    const float speed = Clamp01(Lerp(stats.SpeedLvlMin, stats.SpeedLvlMax, GetCalcUpgrade(UpgradeSlotType::Speed)) +
                                stats.CommanderSpeed * CommanderValue(UpgradeSlotType::Speed));
    Speed = speed;
    if (const Ref<SetVehicleStats> mapper = setVehicleStats())
        mapper->PassVehicleSpeed(speed);
    // For mechs, a speed stat of 0.8 becomes an acceleration of 0.28. MechPlayerInput later takes
    // this as the motor's normal value, to which it returns after a boost.
    if (const Ref<Walker> walker = GetOwner().Find<Walker>())
        walker->MotorAcceleration = speed * MechAccelerationPerSpeed;
    if (const Ref<Health> health = GetOwner().Find<Health>()) {
        const float armor = Clamp01(Lerp(stats.ArmorLvlMin, stats.ArmorLvlMax, GetCalcUpgrade(UpgradeSlotType::Armor)) +
                                    stats.CommanderArmor * CommanderValue(UpgradeSlotType::Armor));
        // StartHealth comes first, so that the reset works from the new armor. Calling
        // SetShipStats again therefore resets the health too.
        health->StartHealth = SetVehicleStats::GetArmor(armor);
        health->ResetHealth();
    }
}

CharacterShip::GunValues Player::GetGunValues(::SlotType slot) {
    GunValues values;
    const Found<Database::Projectile> shell = Database::Instance().GetProjectile(GetProjectileForSlot(slot));
    // A missing projectile or missing projectile data gives a fire rate of 0.
    values.fireRate = shell && shell->ProjectileData ? shell->ProjectileData->FireRate : 0;
    values.range = PlayerGunRange;
    if (!playerShipData)
        return values;
    const float modifier = playerShipData->GetGunModifiers(slot).Damage;
    const GunSlot* gunSlot = FirstSlotOfType(slot);
    // A controllable slot takes the primary stat. Any other, including a type the model has no
    // slot for, takes the automatic stat and twice the projectile's fire rate, so 2 becomes 4.
    if (gunSlot && gunSlot->Controllable) {
        values.damage = SetVehicleStats::GetPrimaryDamage(PrimaryStat()) * modifier;
    } else {
        values.damage = SetVehicleStats::GetAutomaticDamage(AutomaticStat()) * modifier;
        values.fireRate *= 2;
    }
    return values;
}

float Player::MechDLCTurretsStats() {
    if (!playerShipData)
        return 0;
    // Uses the automatic stat with the modifier of the main gun slot, without looking at the
    // model's own slots.
    return SetVehicleStats::GetAutomaticDamage(AutomaticStat()) *
           playerShipData->GetGunModifiers(::SlotType::MainGunsA1).Damage;
}

void Player::SetGunForSlot() {
    // Asks for this one gun by a fixed id, whatever GunIdOfModel names; if it or its prefab is
    // missing, the slot is left alone.
    if (const Found<Database::Gun> gun = Database::Instance().GetGun("PrimaryManualGunsA1"); gun && gun->Prefab)
        CharacterShip::SetGunForSlot(::SlotType::MainGunsA1, *gun->Prefab);
}

Ref<SceneObject> Player::GetGunForSlot(::SlotType slot, bool controllable) {
    if (!FirstSlotOfType(slot))
        return nullptr;
    const Found<Database::Gun> gun = Database::Instance().GetGun(GunIdOfModel());
    if (!gun || !gun->Prefab)
        return nullptr;
    // Written to the prefab and not to a spawned gun, so it must happen before the caller makes
    // its gun from it.
    if (controllable)
        if (const Ref<Gun> template_ = gun->Prefab->Find<Gun>())
            template_->CanPitch = true;
    return gun->Prefab;
}

::ProjectileType Player::GetProjectileForSlot(::SlotType slot) {
    // This choice also settles the fire rate in GetGunValues and the sounds in SetSoundForSlot, so
    // a change here alters all three.
    return slot == ::SlotType::SideGunsD || slot == ::SlotType::JPSideGunsD ? ::ProjectileType::MachineGun
                                                                            : ::ProjectileType::FlakCannon;
}

std::vector<Ref<AudioClip>> Player::SetSoundForSlot(::SlotType slot) {
    return FireSoundsOf(GetProjectileForSlot(slot));
}

void Player::OnGunSpawned(Gun& gun) {
    gun.GetOwner().Add<FlamethrowerFire>();
}

void Player::SetShipLayer(SceneObject& model) {
    const int layer = GetWorld().GetLayers().Index("Player");
    model.SetLayer(layer);
    // Inactive parts are included, so one that is switched on later is already in the Player
    // layer.
    model.Visit(Search::IncludeInactive, [&](SceneObject& each) { return each.SetLayer(layer), true; });
}

Fireable& Player::AddFireableComponent() {
    return GetOwner().Add<PlayerFireable>();
}

void Player::OnSpeedChanged() {
    // Reported as a share of the speed stat; a stat of 0 reports 0 instead of dividing by it.
    EventManager::PlayerSpeedChanged(Speed != 0 ? currentSpeed / Speed : 0);
}

void Player::EventManager_OnPickup(PickupType type, float value) {
    // The pickup's value is a share of the speed stat: 0.4 on a stat of 0.5 asks for 0.2 more for
    // 10 seconds. Other kinds are ignored here.
    if (type == PickupType::Speed)
        IncreaseSpeed(Speed * value, SpeedBonusSeconds);
}

Ref<Transform> Player::EventManager_OnRequestPlayer() {
    return GetTransform();
}

float Player::EventManager_OnRequestSpecialDamage(SpecialType type) {
    switch (type) {
    case SpecialType::Torpedo: return TorpedoDamage;
    // Missile and airstrike share one damage value, and a type not listed deals 0.
    case SpecialType::Missile:
    case SpecialType::Airstrike: return SetVehicleStats::MAX_AIRSTRIKE;
    case SpecialType::Flamethrower: return FlamethrowerDamage;
    default: return 0;
    }
}
