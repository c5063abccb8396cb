/*
 * Builds a fixed battle unit from its GroundType, sets its health and arms it from enemy data.
 * OnFirstFrame asks for the model by name and then registers the unit on its side. InitializeShip
 * stores the model's figures, and GetGunValues later reads them for the guns. IsAlly decides the
 * registration, the gun and the layer, so it has to be set before the first frame and left alone
 * afterwards, or the three would disagree.
 */
#include "ai/units/GroundEnemy.h"

#include "ai/fire/GroundFireable.h"
#include "combat/damage/Health.h"
#include "core/data/Database.h"
#include "core/data/EnemyShipData.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/base/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Id of the gun looked up for each GroundType alike, AntiAir included.
constexpr std::string_view GroundGun = "AntiTankGun";

}

void GroundEnemy::Describe(TypeBuilder<GroundEnemy>& type) {
    type.Base<CharacterShip>();
    type.Field("GroundType", &GroundEnemy::GroundType);
    type.Field("IsAlly", &GroundEnemy::IsAlly);
}

void GroundEnemy::OnFirstFrame() {
    // The enumerator's own name is the model id, so OilRig asks for "OilRig"; renaming an
    // enumerator changes which model is requested.
    SpawnShip(EnumName(GroundType));
    if (IsAlly)
        EventManager::RegisterAlly(GetTransform());
    else
        EventManager::RegisterEnemy(GetTransform());
}

void GroundEnemy::InitializeShip(::ShipObject& model) {
    // The cast gives null when the model carries no EnemyShipData. Health then stays as it is,
    // difficultyModifier stays 1 and GetGunValues returns zeros.
    shipData = dynamic_cast<EnemyShipData*>(model.EnemyData.Get());
    playerData = dynamic_cast<PlayerShipData*>(model.ShipData.Get());
    if (shipData) {
        difficultyModifier = EventManager::RequestDifficulty();
        Speed = shipData->Speed;
        if (const Ref<Health> health = GetOwner().Find<Health>()) {
            // The scaled figure goes in before the reset, so that the reset works from it: a
            // Health of 200 at difficulty 1.5 starts at 300.
            health->StartHealth = shipData->Health * difficultyModifier;
            health->ResetHealth();
        }
    }
    // The base runs last, so that an override it calls finds shipData and the difficulty already
    // in place.
    CharacterShip::InitializeShip(model);
}

CharacterShip::GunValues GroundEnemy::GetGunValues(::SlotType /*slot*/) {
    if (!shipData)
        return {0, 0, 0};
    // At least one slot is assumed, which keeps the division below from dividing by zero when the
    // model is absent or lists no slots.
    const size_t slots = ShipObject() ? std::max<size_t>(1, ShipObject()->GunSlots.size()) : 1;
    // The damage figure belongs to the whole unit and is shared among its slots: 60 at difficulty
    // 1.5 over three slots gives 30 per gun. Fire rate and range are not divided.
    return {shipData->Damage * difficultyModifier / static_cast<float>(slots), shipData->FireRate, shipData->Range};
}

Ref<SceneObject> GroundEnemy::GetGunForSlot(::SlotType /*slot*/, bool /*controllable*/) {
    // A unit that stands with the player carries no gun: its detector would take the player for a foe.
    if (IsAlly)
        return nullptr;
    // An id the database does not know yields null, the same answer an ally gets.
    const Found<Database::Gun> gun = Database::Instance().GetGun(GroundGun);
    return gun ? gun->Prefab : nullptr;
}

::ProjectileType GroundEnemy::GetProjectileForSlot(::SlotType /*slot*/) {
    return ::ProjectileType::FlakCannon;
}

std::vector<Ref<AudioClip>> GroundEnemy::SetSoundForSlot(::SlotType slot) {
    // Asks GetProjectileForSlot instead of naming a type, so the sounds follow if the projectile
    // changes.
    return FireSoundsOf(GetProjectileForSlot(slot));
}

void GroundEnemy::SetShipLayer(SceneObject& model) {
    // Children are included, so that the parts of the model share the side's layer with its root.
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(model,
                                                             GetWorld().GetLayers().Index(IsAlly ? "Ally" : "Enemy"));
}

Fireable& GroundEnemy::AddFireableComponent() {
    return GetOwner().Add<GroundFireable>();
}
