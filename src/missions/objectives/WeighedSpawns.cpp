/*
 * Keeps account of the spawn points, the fielded enemies and their total weight. Spawn adds an
 * enemy with its weight and Killed takes the same amount off again, so the total matches the list
 * unless ClearWeight resets it.
 */
#include "missions/objectives/WeighedSpawns.h"

#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/World.h"
#include "missions/objectives/TriggerObject.h"

using namespace engine;

namespace {

constexpr float SpawnTriggerRadius = 8;
constexpr const char* SpawnTriggerLayer = "VehicleTrigger";

}

void WeighedSpawns::Set(World& world, Ref<Transform> spawnPointsParent, Ref<Transform> targetPositionsParent) {
    if (spawnPointsParent)
        for (SceneObject* point : std::vector(spawnPointsParent->GetOwner().Children()))
            points.push_back({&point->GetTransform(),
                              &TriggerObject::AddSpawnTrigger(*point, SpawnTriggerRadius, SpawnTriggerLayer)});
    if (targetPositionsParent)
        for (SceneObject* position : targetPositionsParent->GetOwner().Children())
            targetPositions->emplace_back(position);
    ShareTargetPositions(world);
}

void WeighedSpawns::ShareTargetPositions(World& world) {
    world.Get<BehaviorTrees>().SetGlobal("ObjectivePositions", targetPositions);
}

SceneObject& WeighedSpawns::Spawn(Component& owner, const SceneObject& original, Vec3 position, Quat rotation,
                                  int enemyWeight) {
    SceneObject& enemy = owner.GetWorld().Spawn(original, position, rotation, &owner.GetTransform());
    // Detached so that the enemy no longer follows its owner's transform.
    enemy.SetParent(nullptr);
    enemies.push_back({&enemy.GetTransform(), enemyWeight});
    weight += static_cast<float>(enemyWeight);
    return enemy;
}

bool WeighedSpawns::Killed(Ref<Transform> unit) {
    const auto found = std::find_if(enemies.begin(), enemies.end(),
                                    [&](const SpawnedEnemy& each) { return each.EnemyTransform == unit; });
    // An empty reference could match an entry whose transform is gone, so it is refused whatever
    // the search found.
    if (!unit || found == enemies.end())
        return false;
    weight -= static_cast<float>(found->EnemyWeight);
    enemies.erase(found);
    return true;
}
