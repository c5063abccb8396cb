/*
 * Turns some of the hub's drop events into a pickup at the reported position, listening only while
 * enabled. The handler first draws whether anything drops at all, then SelectPickup leaves the
 * kind in the shared pickup field, and the database entry for that kind supplies the prefab to
 * spawn.
 */
#include "combat/weapons/PickupManager.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr int DropChanceBelow = 24;

}

void PickupManager::Describe(TypeBuilder<PickupManager>& type) {
    type.Field("maxGoldPickUpsPerLevel", &PickupManager::maxGoldPickUpsPerLevel);
}

void PickupManager::OnEnabled() {
    EventManager::OnDropPickup.Add(this, &PickupManager::EventManager_OnDropPickup);
}

void PickupManager::OnDisabled() {
    EventManager::OnDropPickup.Remove(this, &PickupManager::EventManager_OnDropPickup);
}

void PickupManager::EventManager_OnDropPickup(Vec3 position) {
    if (GetRandom().Range(0, 100) >= DropChanceBelow)
        return;
    SelectPickup();
    getPickup = static_cast<int>(pickup);
    const Found<Database::Pickup> entry = Database::Instance().GetPickup(pickup);
    if (!entry || !entry->Prefab)
        return;
    SceneObject& copy = GetWorld().Spawn(*entry->Prefab, GetTransform());
    // Detached before it is placed, so the copy stays at the drop point and does not follow this
    // object.
    copy.SetParent(nullptr);
    copy.GetTransform().SetPosition(position);
}

// Gold draws past the limit fall through to cash: with goldCounter at 5 and the default limit of
// 5, a draw of 11 gives cash.
void PickupManager::SelectPickup() {
    const int draw = GetRandom().Range(1, 24);
    if (draw <= 3) {
        pickup = PickupType::Repair;
    } else if (draw <= 6) {
        pickup = PickupType::Airstrike;
    } else if (draw <= 9) {
        pickup = PickupType::Flamethrower;
    } else if (draw <= 12 && goldCounter < maxGoldPickUpsPerLevel) {
        pickup = PickupType::Gold;
        ++goldCounter;
    } else {
        pickup = PickupType::Cash;
    }
}
