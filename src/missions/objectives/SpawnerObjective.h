#pragma once

#include "ai/AIType.h"
#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"
#include "missions/objectives/WeighedSpawns.h"

/// Keeps bringing enemy tanks into a mission: every few seconds it picks a random kind that still fits its weight
/// budget and places a tank at a free spawn point near the player; a kill frees the weight again. An enable-objects
/// condition switches it on, and it tells that condition when its work is done: when an earlier objective has been
/// completed and none of its tanks is left, or, with `CompleteObjectiveOnKillsMade`, when its tanks have all been
/// destroyed.
class SpawnerObjective : public engine::Component {
public:
    struct EnemySpawnType {
        TankType EnemyTankType = TankType::German_PanzerIII;
        int SpawnWeight = 1;
        AIType aiType = AIType::Standard;

        static void Describe(engine::TypeBuilder<EnemySpawnType>& type);
    };

    float StartSpawningAfter = 5;
    bool CompleteObjectiveOnKillsMade = false;
    bool TanksTargetPlayer = false;
    float SpawnRateEasy = 14;
    float SpawnRateNormal = 10;
    float SpawnRateHard = 6;
    int MaxWeightEasy = 10;
    int MaxWeightNormal = 15;
    int MaxWeightHard = 20;
    engine::Ref<engine::SceneObject> EnemyTankTemplate;
    engine::Ref<engine::Transform> SpawnLocationsParent;
    engine::Ref<engine::Transform> EnemyTargetPositionsParent;
    std::vector<EnemySpawnType> EnemySpawns;

    static void Describe(engine::TypeBuilder<SpawnerObjective>& type);

    float CurrentWeight() const { return spawns.Weight(); }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine SpawnTimer(float firstDelay);
    void SpawnStep();
    void Spawn(const EnemySpawnType& kind);
    /// The first free spawn point near the player, else the first free one further away.
    WeighedSpawns::SpawnPoint* ChooseLocation();
    void ScheduleClear();
    engine::Routine ClearSoon();
    void FindPlayer();
    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> unit);
    void MissionEvents_OnObjectiveComplete();

    float enemySpawnRate = 0;
    int MaxWeight = 0;
    WeighedSpawns spawns;
    engine::Ref<engine::Transform> player;
    bool spawnedAny = false;
    bool clearPending = false;
};
