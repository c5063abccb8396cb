/*
 * Adds up battle figures from events on the hub, from the moment the component wakes until it is
 * destroyed. Pickups and destroyed units add to running totals, while the repair cost is worked
 * out on request from the health of the last registered player vehicle.
 */
#include "missions/screens/GameStats.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/Enemy.h"
#include "combat/vehicles/Player.h"
#include "core/data/EnemyShipData.h"
#include "core/events/EventManager.h"

#include "engine/math/Scalar.h"

using namespace engine;

namespace {

/// The enemy figures of what a unit drives. A computer-driven tank drives a garage model, whose own data is the
/// garage's, and carries the model's enemy figures beside it.
const EnemyShipData* EnemyFigures(const CharacterShip& ship) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&ship); enemy && enemy->shipData)
        return enemy->shipData.Get();
    // The cast gives null when the data is of another kind or absent, and such a unit adds nothing
    // to the total.
    return dynamic_cast<const EnemyShipData*>(ship.Data().Get());
}

}

void GameStats::Describe(TypeBuilder<GameStats>& type) {
    type.Field("UnitsDestroyed", &GameStats::UnitsDestroyed);
    type.Field("TotalPickedUpCash", &GameStats::TotalPickedUpCash);
    type.Field("TotalPickedUpGold", &GameStats::TotalPickedUpGold);
}

void GameStats::OnWake() {
    Instance = this;
    EventManager::OnPickup.Add(this, &GameStats::EventManager_OnPickup);
    EventManager::OnRegisterPlayer.Add(this, &GameStats::EventManager_OnRegisterPlayer);
    EventManager::OnEnemyKilled.Add(this, &GameStats::EventManager_OnUnitKilled);
    // Lost allies share the handler with enemies, so their rewards count towards UnitsDestroyed as
    // well.
    EventManager::OnAllyKilled.Add(this, &GameStats::EventManager_OnUnitKilled);
}

// The events are static and outlive this component; a handler left behind would be called on a
// destroyed object.
void GameStats::OnDestroyed() {
    EventManager::OnPickup.RemoveAllOf(this);
    EventManager::OnRegisterPlayer.RemoveAllOf(this);
    EventManager::OnEnemyKilled.RemoveAllOf(this);
    EventManager::OnAllyKilled.RemoveAllOf(this);
}

int GameStats::DamageCost() const {
    const Ref<Health> health = player ? player->GetOwner().Find<Health>() : nullptr;
    if (!health)
        return 0;
    // A start health of 100 with 62.4 left gives 37.6, which rounds to 38.
    return RoundToInt(health->StartHealth - health->CurrentHealth());
}

void GameStats::EventManager_OnPickup(PickupType type, float value) {
    if (type == PickupType::Gold)
        TotalPickedUpGold += value;
    else if (type == PickupType::Cash)
        TotalPickedUpCash += value;
}

void GameStats::EventManager_OnRegisterPlayer(Ref<Transform> vehicle) {
    // A null vehicle clears the player, after which DamageCost returns 0.
    player = vehicle ? vehicle->GetOwner().Find<::Player>() : nullptr;
}

void GameStats::EventManager_OnUnitKilled(Ref<Transform> unit) {
    const Ref<CharacterShip> ship = unit ? unit->GetOwner().Find<CharacterShip>() : nullptr;
    if (!ship)
        return;
    if (const EnemyShipData* figures = EnemyFigures(*ship))
        UnitsDestroyed += figures->DestructionReward;
}
