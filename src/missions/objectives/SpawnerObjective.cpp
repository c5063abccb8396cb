/*
 * Fields enemy tanks on a timer within a weight budget and tells the mission when none is left.
 * SpawnTimer drives SpawnStep, which picks a kind that fits and hands it to Spawn, which asks
 * ChooseLocation for a free point. WeighedSpawns holds the points, the fielded enemies and their
 * weight: a spawn raises it and a kill lowers it. A weight of 0 is what lets OnFrame and the two
 * event handlers send the clear. OnWake has to set the rate, the budget and the points before the
 * timer starts.
 */
#include "missions/objectives/SpawnerObjective.h"

#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "missions/BattleDifficulty.h"
#include "missions/objectives/SpawnOrders.h"
#include "missions/objectives/TriggerObject.h"

using namespace engine;

namespace {

/// Spawn points nearer the player than this, squared, are tried first.
constexpr float NearPlayerSquared = 70000;
/// How long after its work is done the spawner tells the mission, on real time.
constexpr double ClearDelay = 1;

}

void SpawnerObjective::EnemySpawnType::Describe(TypeBuilder<EnemySpawnType>& type) {
    type.Field("EnemyTankType", &EnemySpawnType::EnemyTankType);
    type.Field("SpawnWeight", &EnemySpawnType::SpawnWeight);
    type.Field("aiType", &EnemySpawnType::aiType);
}

void SpawnerObjective::Describe(TypeBuilder<SpawnerObjective>& type) {
    type.Field("StartSpawningAfter", &SpawnerObjective::StartSpawningAfter);
    type.Field("CompleteObjectiveOnKillsMade", &SpawnerObjective::CompleteObjectiveOnKillsMade);
    type.Field("TanksTargetPlayer", &SpawnerObjective::TanksTargetPlayer);
    type.Field("SpawnRateEasy", &SpawnerObjective::SpawnRateEasy);
    type.Field("SpawnRateNormal", &SpawnerObjective::SpawnRateNormal);
    type.Field("SpawnRateHard", &SpawnerObjective::SpawnRateHard);
    type.Field("MaxWeightEasy", &SpawnerObjective::MaxWeightEasy);
    type.Field("MaxWeightNormal", &SpawnerObjective::MaxWeightNormal);
    type.Field("MaxWeightHard", &SpawnerObjective::MaxWeightHard);
    type.Field("EnemyTankTemplate", &SpawnerObjective::EnemyTankTemplate);
    type.Field("SpawnLocationsParent", &SpawnerObjective::SpawnLocationsParent);
    type.Field("EnemyTargetPositionsParent", &SpawnerObjective::EnemyTargetPositionsParent);
    type.Field("EnemySpawns", &SpawnerObjective::EnemySpawns);
}

void SpawnerObjective::OnWake() {
    // Any value but 1 and 2 falls back to the easy settings, so the rate and the budget are set in
    // every case.
    switch (BattleDifficulty()) {
    case 2: enemySpawnRate = SpawnRateHard, MaxWeight = MaxWeightHard; break;
    case 1: enemySpawnRate = SpawnRateNormal, MaxWeight = MaxWeightNormal; break;
    default: enemySpawnRate = SpawnRateEasy, MaxWeight = MaxWeightEasy;
    }
    spawns.Set(GetWorld(), SpawnLocationsParent, EnemyTargetPositionsParent);
}

void SpawnerObjective::OnEnabled() {
    MissionEvents::OnObjectiveComplete.Add(this, &SpawnerObjective::MissionEvents_OnObjectiveComplete);
    EventManager::OnEnemyKilled.Add(this, &SpawnerObjective::EventManager_OnEnemyKilled);
}

void SpawnerObjective::OnDisabled() {
    MissionEvents::OnObjectiveComplete.Remove(this, &SpawnerObjective::MissionEvents_OnObjectiveComplete);
    EventManager::OnEnemyKilled.Remove(this, &SpawnerObjective::EventManager_OnEnemyKilled);
}

void SpawnerObjective::OnFirstFrame() {
    StartRoutine(SpawnTimer(StartSpawningAfter));
}

Routine SpawnerObjective::SpawnTimer(float firstDelay) {
    co_await Seconds(firstDelay);
    while (true) {
        // Spawns before it waits, so with the default times on easy the tries come at 5, 19 and 33
        // seconds.
        SpawnStep();
        co_await Seconds(enemySpawnRate);
    }
}

void SpawnerObjective::SpawnStep() {
    // A kind fits when the weight left is at least its own: with a budget of 10 and 8 fielded, a
    // weight of 2 fits and 3 does not. If none fits, the timer simply tries again after its next
    // wait.
    std::vector<const EnemySpawnType*> candidates;
    for (const EnemySpawnType& kind : EnemySpawns)
        if (static_cast<float>(MaxWeight) - spawns.Weight() >= static_cast<float>(kind.SpawnWeight))
            candidates.push_back(&kind);
    if (!candidates.empty())
        Spawn(*GetRandom().Pick(candidates));
}

WeighedSpawns::SpawnPoint* SpawnerObjective::ChooseLocation() {
    // Each point gets a random key, and sorting by it shuffles each list, so the first free point
    // found is a random one.
    std::vector<std::pair<float, WeighedSpawns::SpawnPoint*>> locationOrder;
    std::vector<std::pair<float, WeighedSpawns::SpawnPoint*>> remainingLocations;
    for (WeighedSpawns::SpawnPoint& location : spawns.Points()) {
        if (!location.Location || !location.Trigger)
            continue;
        // Without a player the offset is zero, so every point counts as near. The limit of 70000
        // is a distance of about 265.
        const Vec3 offset = player ? location.Location->Position() - player->Position() : Vec3(0);
        const bool near = glm::dot(offset, offset) < NearPlayerSquared;
        (near ? locationOrder : remainingLocations).emplace_back(GetRandom().Range(0.0f, 1.0f), &location);
    }
    for (auto* list : {&locationOrder, &remainingLocations}) {
        std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, location] : *list)
            if (location->Trigger->IsEmpty)
                return location;
    }
    return nullptr;
}

void SpawnerObjective::Spawn(const EnemySpawnType& kind) {
    // With no free point the tank is skipped, not queued, and the weight stays as it was.
    WeighedSpawns::SpawnPoint* location = ChooseLocation();
    if (!location)
        return;
    if (!EnemyTankTemplate) {
        LogError("A spawner has no enemy template");
        return;
    }
    // The orders go on the shared template, so they must be written before the copy is made; the
    // next spawn overwrites them. The last one makes the tank take its positions from the shared
    // list.
    SpawnOrders{kind.EnemyTankType, kind.aiType, true}.GiveTo(*EnemyTankTemplate);
    spawns.Spawn(*this, *EnemyTankTemplate, location->Location->Position(), Quat(1, 0, 0, 0), kind.SpawnWeight);
    spawnedAny = true;
}

void SpawnerObjective::OnFrame() {
    // FindPlayer clears this flag once it has found the player, so the search repeats each frame
    // only until then.
    if (TanksTargetPlayer)
        FindPlayer();
    // Only once it has fielded tanks can the spawner have seen them all destroyed.
    if (CompleteObjectiveOnKillsMade && spawnedAny && spawns.Weight() == 0)
        ScheduleClear();
}

void SpawnerObjective::FindPlayer() {
    // Emptied before the search, so positions taken from the parent are dropped even while there
    // is no player yet.
    spawns.TargetPositions().clear();
    const Ref<SceneObject> found = GetWorld().Get<BehaviorTrees>().GetGlobal("Player").AsObject();
    if (!found)
        return;
    spawns.TargetPositions().emplace_back(found);
    spawns.ShareTargetPositions(GetWorld());
    player = &found->GetTransform();
    TanksTargetPlayer = false;
}

void SpawnerObjective::EventManager_OnEnemyKilled(Ref<Transform> unit) {
    // Units that this spawner did not field are turned away here, so their deaths neither free
    // weight nor send the clear.
    if (!spawns.Killed(unit))
        return;
    if (spawns.Weight() == 0 && CompleteObjectiveOnKillsMade)
        MissionEvents::ClearEnableGameObjectsCondition();
}

void SpawnerObjective::MissionEvents_OnObjectiveComplete() {
    if (spawns.Weight() == 0)
        ScheduleClear();
}

void SpawnerObjective::ScheduleClear() {
    // OnFrame can ask again on every frame while the weight is 0; without this check each request
    // would start another wait.
    if (clearPending)
        return;
    clearPending = true;
    StartRoutine(ClearSoon());
}

Routine SpawnerObjective::ClearSoon() {
    co_await RealSeconds(ClearDelay);
    // Reset before the call, so that a new wait can be scheduled from then on.
    clearPending = false;
    MissionEvents::ClearEnableGameObjectsCondition();
}
