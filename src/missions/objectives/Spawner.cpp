/*
 * Registers the spawner's settings and its three lists of places, one for each difficulty, under
 * the names that content uses; SpawnedItems is not among them.
 */
#include "missions/objectives/Spawner.h"

#include "engine/scene/Transform.h"

void Spawner::Describe(engine::TypeBuilder<Spawner>& type) {
    type.Field("SpawnConditionType", &Spawner::SpawnConditionType);
    type.Field("SpawnType", &Spawner::SpawnType);
    type.Field("SpawnTag", &Spawner::SpawnTag);
    type.Field("SpawnIndex", &Spawner::SpawnIndex);
    type.Field("EasySpawns", &Spawner::EasySpawns);
    type.Field("NormalSpawns", &Spawner::NormalSpawns);
    type.Field("HardSpawns", &Spawner::HardSpawns);
}
