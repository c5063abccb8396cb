/*
 * Fills in the virtual steps of CharacterShip for computer-driven vehicles. SpawnAndRegister
 * builds the model first and announces the unit afterwards, so listeners find it complete. During
 * the build, InitializeShip stores the enemy figures and the difficulty that the gun values then
 * depend on.
 */
#include "combat/vehicles/Enemy.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "combat/weapons/Fireable.h"
#include "core/data/Database.h"
#include "core/data/EnemyShipData.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/base/Enum.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// The fire-control group of computer-driven vehicles belongs to the battle AI, which registers it by this name.
constexpr std::string_view EnemyGroupType = "EnemyFireable";

}

void Enemy::Describe(TypeBuilder<Enemy>& type) {
    type.Base<CharacterShip>();
    type.Field("IsBoss", &Enemy::IsBoss);
    type.Field("TankType", &Enemy::TankType);
    type.Method("SpawnAndRegister", &Enemy::SpawnAndRegister);
}

void Enemy::SpawnAndRegister() {
    // The enumerator's name doubles as the database id, so the two must match exactly or no model
    // is built.
    SpawnShip(std::string(EnumName(TankType)));
    Register();
}

void Enemy::Register() {
    EventManager::RegisterEnemy(GetTransform());
}

float Enemy::GetDifficultyModifier() {
    return EventManager::RequestDifficulty();
}

// Figures and difficulty must be stored before the base class runs, because it calls GetGunValues
// for every slot. Without enemy data, health is left alone and the guns get zero values.
void Enemy::InitializeShip(::ShipObject& model) {
    shipData = model.EnemyData.As<EnemyShipData>();
    playerData = model.ShipData.As<PlayerShipData>();
    if (shipData) {
        if (const Ref<SetVehicleStats> mapper = setVehicleStats())
            mapper->PassVehicleSpeed(shipData->Speed);
        difficultyModifier = GetDifficultyModifier();
        if (const Ref<Health> health = GetOwner().Find<Health>()) {
            // With a health of 200 and a difficulty of 1.5, the unit starts at 300.
            health->StartHealth = shipData->Health * difficultyModifier;
            health->ResetHealth();
        }
    }
    CharacterShip::InitializeShip(model);
}

CharacterShip::GunValues Enemy::GetGunValues(::SlotType /*slot*/) {
    if (!shipData)
        return {0, 0, 0};
    const size_t slots = ShipObject() ? std::max<size_t>(ShipObject()->GunSlots.size(), 1) : 1;
    // Damage is shared among the slots so that extra slots do not add strength: 60 at difficulty
    // 1.5 over three slots gives 30 each. Fire rate and range are not scaled.
    return {shipData->Damage * difficultyModifier / static_cast<float>(slots), shipData->FireRate, shipData->Range};
}

Ref<SceneObject> Enemy::GetGunForSlot(::SlotType /*slot*/, bool /*controllable*/) {
    const Found<Database::Gun> gun = Database::Instance().GetGun(GunIdOfModel());
    return gun ? gun->Prefab : nullptr;
}

::ProjectileType Enemy::GetProjectileForSlot(::SlotType slot) {
    switch (slot) {
    case ::SlotType::JPMainGunsA2:
    case ::SlotType::JPSideGunsB1:
    case ::SlotType::GerGunsA:
    case ::SlotType::GerGunsB:
    case ::SlotType::GerGunsC: return ::ProjectileType::None;
    default: return ::ProjectileType::FlakCannon;
    }
}

std::vector<Ref<AudioClip>> Enemy::SetSoundForSlot(::SlotType slot) {
    // Sounds follow the shell kind, so changing the slot table above also changes what is heard.
    return FireSoundsOf(GetProjectileForSlot(slot));
}

void Enemy::SetShipLayer(SceneObject& model) {
    const Layers& layers = GetWorld().GetLayers();
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(model, layers.Index("Enemy"), layers.Index("Wheels"));
}

Fireable& Enemy::AddFireableComponent() {
    const TypeInfo* group = GetWorld().Types().Find(EnemyGroupType);
    if (group)
        if (auto* fireable = dynamic_cast<Fireable*>(&GetOwner().Add(*group)))
            return *fireable;
    // Used when the named type is not registered or is not a Fireable, so the caller gets a usable
    // group either way.
    return GetOwner().Add<Fireable>();
}

void Enemy::AddForce(Vec3 force, Vec3 position) {
    const Ref<Body> body = GetOwner().Find<Body>();
    if (!body)
        return;
    // A kinematic body does not react to impulses, so this must come first. Nothing here turns it
    // back, so the body stays dynamic after the push.
    body->SetKinematic(false);
    body->ApplyImpulse(force, position);
}
