/*
 * Finds the vehicle once, on creation, and gives derived tasks its weapon groups, filtered anew at
 * each call.
 */
#include "ai/tasks/GunTask.h"

#include "ai/fire/EnemyFireable.h"
#include "ai/tasks/TreeLinks.h"
#include "combat/vehicles/CharacterShip.h"

using namespace engine;

void GunTask::Describe(TypeBuilder<GunTask>& type) {
    type.Field("AllGuns", &GunTask::AllGuns);
    type.Field("SlotType", &GunTask::SlotType);
    type.Field("Target", &GunTask::Target);
}

void GunTask::OnCreated() {
    vehicle = TreeLinks::Vehicle(*this);
}

std::vector<Ref<EnemyFireable>> GunTask::Groups() const {
    std::vector<Ref<EnemyFireable>> groups;
    if (!vehicle)
        return groups;
    for (const Ref<Fireable>& each : vehicle->Fireables())
        if (each && (AllGuns || each->SlotType == SlotType))
            if (const Ref<EnemyFireable> group = dynamic_cast<EnemyFireable*>(each.Get()))
                groups.push_back(group);
    return groups;
}
