/*
 * Looks up its Type in the database on waking and spawns that entry's prefab. Without an entry or
 * prefab nothing appears and Spawned stays false.
 */
#include "missions/objectives/EnemySpawner.h"

#include "core/data/Database.h"
#include "engine/scene/World.h"

using namespace engine;

void EnemySpawner::Describe(TypeBuilder<EnemySpawner>& type) {
    type.Field("Type", &EnemySpawner::Type);
}

void EnemySpawner::OnWake() {
    const auto enemy = Database::Instance().GetEnemy(Type);
    if (!enemy || !enemy->Prefab)
        return;
    spawned = true;
    SceneObject& spawnedEnemy =
        GetWorld().Spawn(*enemy->Prefab, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
    // Detached, so the enemy no longer moves or disappears with the spawner.
    spawnedEnemy.SetParent(nullptr);
}
