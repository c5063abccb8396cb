/*
 * Gathers the members on waking, from the sets that the difficulty admits, and afterwards counts
 * kills by matching each killed unit against that list. Sets that are not admitted are switched
 * off and their children never listed.
 */
#include "missions/objectives/MissionDestructibles.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "missions/BattleDifficulty.h"
#include "missions/Vitals.h"

using namespace engine;

void MissionDestructibles::Describe(TypeBuilder<MissionDestructibles>& type) {
    type.Field("Description", &MissionDestructibles::Description);
    type.Field("LocalisedID", &MissionDestructibles::LocalisedID);
}

void MissionDestructibles::OnWake() {
    easyParent = GetOwner().FindChild("Easy");
    normalParent = GetOwner().FindChild("Normal");
    hardParent = GetOwner().FindChild("Hard");
    if (!easyParent || !normalParent || !hardParent)
        LogError("A target group needs the children Easy, Normal and Hard");
    _destroyedItems = 0;
    TakeMembers(easyParent);
    const int difficulty = BattleDifficulty();
    if (normalParent) {
        normalParent->SetActive(difficulty > 0);
        if (difficulty > 0)
            TakeMembers(normalParent);
    }
    if (hardParent) {
        hardParent->SetActive(difficulty > 1);
        if (difficulty > 1)
            TakeMembers(hardParent);
    }
}

// Looks at direct children only. Those without vitals stay under the set.
void MissionDestructibles::TakeMembers(const Ref<SceneObject>& set) {
    if (!set)
        return;
    // SetParent removes a child from the set's own list, so the loop needs this copy to walk.
    const std::vector<SceneObject*> children = set->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!FindVitals(**child, false))
            continue;
        _destructibleItems.emplace_back(&(*child)->GetTransform());
        (*child)->SetParent(nullptr);
    }
}

void MissionDestructibles::OnEnabled() {
    // Both sides' kills are heard, since a group may hold enemies to destroy or allies to protect.
    EventManager::OnEnemyKilled.Add(this, &MissionDestructibles::EventManager_OnUnitKilled);
    EventManager::OnAllyKilled.Add(this, &MissionDestructibles::EventManager_OnUnitKilled);
}

void MissionDestructibles::OnDisabled() {
    EventManager::OnEnemyKilled.Remove(this, &MissionDestructibles::EventManager_OnUnitKilled);
    EventManager::OnAllyKilled.Remove(this, &MissionDestructibles::EventManager_OnUnitKilled);
}

void MissionDestructibles::EventManager_OnUnitKilled(Ref<Transform> unit) {
    // A member that no longer exists is skipped, so an empty unit cannot match an empty reference
    // and raise the count.
    for (const auto& member : _destructibleItems)
        if (member && member == unit)
            ++_destroyedItems;
}
