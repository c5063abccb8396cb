#pragma once

#include "ai/AIType.h"
#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"
#include "missions/objectives/WeighedSpawns.h"

class TriggerObject;

/// Sends enemy tanks and mechs against a territory of trigger zones, one at a time and within a weight budget set
/// by the difficulty. Enemies that hold the territory longer than the occupation limit fail the mission. When an
/// objective of the mission is completed the defence stops spawning, and once its last enemy is destroyed it tells
/// the enable-objects condition that waits for it.
class DefendTerritoryObjective : public engine::Component {
public:
    struct EnemySpawnType {
        TankType EnemyTankType = TankType::German_PanzerIII;
        int SpawnWeight = 1;
        AIType aiType = AIType::Invader;
        bool isMech = false;

        static void Describe(engine::TypeBuilder<EnemySpawnType>& type);
    };

    engine::Ref<engine::SceneObject> EnemyTankTemplate;
    engine::Ref<engine::SceneObject> EnemyMechTemplate;
    float EnemyOccupyTimelimit = 15;
    engine::Ref<engine::Transform> TerritoryTriggersParent;
    engine::Ref<engine::Transform> SpawnLocationsParent;
    engine::Ref<engine::Transform> EnemyTargetPositionsParent;
    std::vector<EnemySpawnType> EnemySpawns;

    static void Describe(engine::TypeBuilder<DefendTerritoryObjective>& type);

    float CurrentWeight() const { return spawns.Weight(); }
    bool TerritoryOccupied() const { return territoryOccupied; }
    bool DefendComplete() const { return defendComplete; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SpawnCheck();
    /// False when no spawn point was free.
    bool Spawn(const std::vector<const EnemySpawnType*>& candidates);
    engine::Routine SlowDown(engine::Ref<engine::SceneObject> enemy);
    void OccupationCheck();
    void UpdateOccupation();
    void AddOccupant(engine::Ref<engine::Transform> unit);
    void DropDeadOccupants();
    double Now() const;
    engine::Routine ClearSoon();
    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> unit);
    void MissionEvents_OnObjectiveComplete();

    float enemySpawnRate = 0;
    int MaxWeight = 0;
    std::vector<engine::Ref<TriggerObject>> territoryTriggers;
    WeighedSpawns spawns;
    double lastSpawnTime = 0;
    bool territoryOccupied = false;
    double occupyStartTime = 0;
    bool active = false;
    bool defendComplete = false;
    std::vector<engine::Ref<engine::Transform>> uniqueOccupyingEnemies;
    std::string destroyText = "DESTROY";
    std::string occupyingEnemiesText = "OCCUPYING ENEMIES";
};
