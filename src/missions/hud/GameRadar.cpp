/*
 * Translates battle events into blips on the radar. Registrations add a blip through SetEntitiy,
 * with the template that fits the unit's role, while kills and unregistered destinations share one
 * handler that removes it. BlipOf searches the blips by their target, and the handlers rely on it
 * to keep one blip per unit. The events are followed only between OnEnabled and OnDisabled, so
 * both lists of handlers must match.
 */
#include "missions/hud/GameRadar.h"

#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"

using namespace engine;

void GameRadar::Describe(TypeBuilder<GameRadar>& type) {
    type.Base<Radar>();
    type.Field("TargetSprite", &GameRadar::TargetSprite);
}

void GameRadar::OnEnabled() {
    // The box of the target sprite supplies the size that an existing blip takes on when its unit
    // becomes a target.
    if (TargetSprite)
        target = TargetSprite->GetOwner().Find<Box>();
    EventManager::OnRegisterPlayer.Add(this, &GameRadar::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterEnemy.Add(this, &GameRadar::EventManager_OnRegisterEnemy);
    EventManager::OnRegisterAlly.Add(this, &GameRadar::EventManager_OnRegisterAlly);
    EventManager::OnRegisterDestination.Add(this, &GameRadar::EventManager_OnRegisterDestination);
    EventManager::OnRegisterTargetEnemy.Add(this, &GameRadar::EventManager_OnRegisterTargetEnemy);
    EventManager::OnEnemyKilled.Add(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnAllyKilled.Add(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnUnregisterDestination.Add(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnCameraYawChanged.Add(this, &GameRadar::EventManager_OnCameraYawChanged);
}

void GameRadar::OnDisabled() {
    EventManager::OnRegisterPlayer.Remove(this, &GameRadar::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterEnemy.Remove(this, &GameRadar::EventManager_OnRegisterEnemy);
    EventManager::OnRegisterAlly.Remove(this, &GameRadar::EventManager_OnRegisterAlly);
    EventManager::OnRegisterDestination.Remove(this, &GameRadar::EventManager_OnRegisterDestination);
    EventManager::OnRegisterTargetEnemy.Remove(this, &GameRadar::EventManager_OnRegisterTargetEnemy);
    EventManager::OnEnemyKilled.Remove(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnAllyKilled.Remove(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnUnregisterDestination.Remove(this, &GameRadar::EventManager_OnUnitGone);
    EventManager::OnCameraYawChanged.Remove(this, &GameRadar::EventManager_OnCameraYawChanged);
}

// Returns a pointer into the list itself, or null when the unit has no blip, so the result should
// be used before blips are added or removed.
Radar::Blip* GameRadar::BlipOf(const Ref<Transform>& unit) {
    for (Blip& blip : blips)
        if (blip.target == unit)
            return &blip;
    return nullptr;
}

void GameRadar::EventManager_OnRegisterPlayer(Ref<Transform> vehicle) {
    player = std::move(vehicle);
    Initialize();
}

// A unit that registers twice, or registers when it is already dead, gets no second blip.
void GameRadar::EventManager_OnRegisterEnemy(Ref<Transform> unit) {
    const Ref<Health> health = unit ? unit->GetOwner().Find<Health>() : nullptr;
    // A unit without Health still gets its blip; only one whose Health reports it dead is turned
    // away.
    if (!BlipOf(unit) && !(health && !health->IsAlive()))
        SetEntitiy(unit, EnemyBlipTemplate);
}

void GameRadar::EventManager_OnRegisterAlly(Ref<Transform> unit) {
    const Ref<Health> health = unit ? unit->GetOwner().Find<Health>() : nullptr;
    if (!BlipOf(unit) && !(health && !health->IsAlive()))
        SetEntitiy(unit, AllyBlipTemplate);
}

void GameRadar::EventManager_OnRegisterDestination(Ref<Transform> place) {
    // Places are checked for duplicates alone, since being alive has no meaning for them.
    if (!BlipOf(place))
        SetEntitiy(place, DestinationBlipTemplate);
}

void GameRadar::EventManager_OnRegisterTargetEnemy(Ref<Transform> unit) {
    // An enemy that is already on the radar keeps its blip and only changes its look, taking
    // sprite, picture and size from the target sprite. A second blip would mark the same unit
    // twice.
    if (Blip* blip = BlipOf(unit)) {
        if (blip->image && TargetSprite) {
            blip->image->SetSprite(TargetSprite->GetSprite());
            blip->image->SetPicture(TargetSprite->GetPicture());
            if (const Ref<Box> box = blip->image->GetOwner().Find<Box>(); box && target)
                box->SetOwnSize(target->OwnSize());
        }
        return;
    }
    // A unit first heard of as a target starts with the target look. If it registers as an enemy
    // later, that handler finds this blip and leaves it alone, so either order ends with one
    // target blip.
    SetEntitiy(unit, TargetSprite);
}

// Every blip of the unit goes, so that none is left for the dead.
void GameRadar::EventManager_OnUnitGone(Ref<Transform> unit) {
    // The loop ends only because each RemoveEntity call takes away a blip of this unit; a change
    // there that leaves the blip in the list would hang the game here. A unit without a blip
    // passes straight through.
    while (BlipOf(unit))
        RemoveEntity(unit);
}
