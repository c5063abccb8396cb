/*
 * Runs a defence from two sides. Spawning is checked when enabled, on every frame and whenever a
 * spawn point empties, and it needs spare weight, an elapsed interval and a free point. Occupation
 * is driven by the zone triggers, which start and stop a countdown that the frame update checks
 * and displays. Both sides stop when defendComplete is set or active is cleared. The wake step has
 * to come first, since enabling subscribes to the spawn points and zones that it gathers.
 */
#include "missions/objectives/DefendTerritoryObjective.h"

#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"
#include "missions/BattleDifficulty.h"
#include "missions/Vitals.h"
#include "missions/objectives/SpawnOrders.h"
#include "missions/objectives/TriggerObject.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// The seconds between spawns and the total weight of enemies allowed at once, for one difficulty.
struct Pace {
    float spawnInterval;
    int weightBudget;
};

/// By difficulty: Normal, Hard, Veteran.
constexpr std::array<Pace, 3> Paces{{{12, 3}, {10, 4}, {6, 5}}};

constexpr const char* TerritoryLayer = "EnemyDetection";
constexpr double ClearDelay = 1;

}

void DefendTerritoryObjective::EnemySpawnType::Describe(TypeBuilder<EnemySpawnType>& type) {
    type.Field("EnemyTankType", &EnemySpawnType::EnemyTankType);
    type.Field("SpawnWeight", &EnemySpawnType::SpawnWeight);
    type.Field("aiType", &EnemySpawnType::aiType);
    type.Field("isMech", &EnemySpawnType::isMech);
}

void DefendTerritoryObjective::Describe(TypeBuilder<DefendTerritoryObjective>& type) {
    type.Field("EnemyTankTemplate", &DefendTerritoryObjective::EnemyTankTemplate);
    type.Field("EnemyMechTemplate", &DefendTerritoryObjective::EnemyMechTemplate);
    type.Field("EnemyOccupyTimelimit", &DefendTerritoryObjective::EnemyOccupyTimelimit);
    type.Field("TerritoryTriggersParent", &DefendTerritoryObjective::TerritoryTriggersParent);
    type.Field("SpawnLocationsParent", &DefendTerritoryObjective::SpawnLocationsParent);
    type.Field("EnemyTargetPositionsParent", &DefendTerritoryObjective::EnemyTargetPositionsParent);
    type.Field("EnemySpawns", &DefendTerritoryObjective::EnemySpawns);
}

void DefendTerritoryObjective::OnWake() {
    // The clamp keeps the index inside the three rows, so a difficulty of 5 reads the last one: a
    // spawn every 6 seconds within a weight of 5.
    const Pace pace = Paces[static_cast<size_t>(std::clamp(BattleDifficulty(), 0, 2))];
    enemySpawnRate = pace.spawnInterval;
    MaxWeight = pace.weightBudget;
    spawns.Set(GetWorld(), SpawnLocationsParent, EnemyTargetPositionsParent);
    if (TerritoryTriggersParent)
        for (SceneObject* zone : std::vector(TerritoryTriggersParent->GetOwner().Children())) {
            // The loop walks a copy of the child list, so whatever Add does to the zone's owner
            // cannot disturb the iteration.
            auto& trigger = zone->Add<TriggerObject>();
            trigger.SetLayer(TerritoryLayer);
            territoryTriggers.emplace_back(&trigger);
        }
    active = true;
}

void DefendTerritoryObjective::OnEnabled() {
    spawns.ClearWeight();
    MissionEvents::OnObjectiveComplete.Add(this, &DefendTerritoryObjective::MissionEvents_OnObjectiveComplete);
    EventManager::OnEnemyKilled.Add(this, &DefendTerritoryObjective::EventManager_OnEnemyKilled);
    for (const WeighedSpawns::SpawnPoint& point : spawns.Points())
        if (point.Trigger)
            point.Trigger->OnVolumeEmptyEvent.Add(this, &DefendTerritoryObjective::SpawnCheck);
    // Entering and emptying both lead to the same check, which reads the zones afresh, while the
    // other two handlers keep the list of occupants for the countdown text.
    for (const auto& zone : territoryTriggers) {
        if (!zone)
            continue;
        zone->OnVolumeEnterEvent.Add(this, &DefendTerritoryObjective::OccupationCheck);
        zone->OnVolumeEmptyEvent.Add(this, &DefendTerritoryObjective::OccupationCheck);
        zone->OnTransformEnterEvent.Add(this, &DefendTerritoryObjective::AddOccupant);
        zone->OnVolumeExitEvent.Add(this, &DefendTerritoryObjective::DropDeadOccupants);
    }
    SpawnCheck();
}

void DefendTerritoryObjective::OnDisabled() {
    MissionEvents::OnObjectiveComplete.Remove(this, &DefendTerritoryObjective::MissionEvents_OnObjectiveComplete);
    EventManager::OnEnemyKilled.Remove(this, &DefendTerritoryObjective::EventManager_OnEnemyKilled);
    for (const WeighedSpawns::SpawnPoint& point : spawns.Points())
        if (point.Trigger)
            point.Trigger->OnVolumeEmptyEvent.RemoveAllOf(this);
    for (const auto& zone : territoryTriggers) {
        if (!zone)
            continue;
        zone->OnVolumeEnterEvent.RemoveAllOf(this);
        zone->OnVolumeEmptyEvent.RemoveAllOf(this);
        zone->OnTransformEnterEvent.RemoveAllOf(this);
        zone->OnVolumeExitEvent.RemoveAllOf(this);
    }
}

void DefendTerritoryObjective::OnFirstFrame() {
    destroyText = Translate("Objectives/Destroy Text");
    occupyingEnemiesText = Translate("Objectives/Occupying Enemies Text");
}

double DefendTerritoryObjective::Now() const {
    return GetClock().Time();
}

// Polling is needed because the occupation limit and the spawn interval run out with time alone,
// without any event to announce it.
void DefendTerritoryObjective::OnFrame() {
    if (!active || defendComplete)
        return;
    UpdateOccupation();
    SpawnCheck();
}

// Spawns the heaviest kind that still fits the budget. With a budget of 3 and a weight of 1 on the
// field, 2 is free, so among kinds weighing 1, 2 and 3 only those of weight 2 become candidates.
// Kinds with a weight of zero or less are passed over.
void DefendTerritoryObjective::SpawnCheck() {
    while (!defendComplete && active && spawns.Weight() < static_cast<float>(MaxWeight)) {
        // A successful spawn sets lastSpawnTime to now, so with a positive interval the next pass
        // of the loop returns here and enemies come one at a time.
        if (Now() - lastSpawnTime < enemySpawnRate)
            return;
        const float free = static_cast<float>(MaxWeight) - spawns.Weight();
        int heaviest = 0;
        for (const EnemySpawnType& kind : EnemySpawns)
            if (kind.SpawnWeight > 0 && static_cast<float>(kind.SpawnWeight) <= free)
                heaviest = std::max(heaviest, kind.SpawnWeight);
        std::vector<const EnemySpawnType*> candidates;
        for (const EnemySpawnType& kind : EnemySpawns)
            if (heaviest > 0 && kind.SpawnWeight == heaviest)
                candidates.push_back(&kind);
        if (candidates.empty() || !Spawn(candidates))
            return;
    }
}

// Picks a random free point and a random candidate. It also returns false when the template for
// the chosen kind is missing. A failure leaves lastSpawnTime alone, so the next check may try
// again at once.
bool DefendTerritoryObjective::Spawn(const std::vector<const EnemySpawnType*>& candidates) {
    std::vector<WeighedSpawns::SpawnPoint*> free;
    for (WeighedSpawns::SpawnPoint& point : spawns.Points())
        if (point.Location && point.Trigger && point.Trigger->IsEmpty)
            free.push_back(&point);
    if (free.empty())
        return false;
    WeighedSpawns::SpawnPoint& point = *GetRandom().Pick(free);
    const EnemySpawnType& kind = *GetRandom().Pick(candidates);
    const Ref<SceneObject>& original = kind.isMech ? EnemyMechTemplate : EnemyTankTemplate;
    if (!original) {
        LogError("A defence has no template for {}", kind.isMech ? "mechs" : "tanks");
        return false;
    }
    // The tank type is given to the template before the copy is made, so it is in place when the
    // enemy spawns. The AI type goes to the copy alone.
    SpawnOrders{.tankType = kind.EnemyTankType}.GiveTo(*original);
    SceneObject& enemy =
        spawns.Spawn(*this, *original, point.Location->Position(), point.Location->Rotation(), kind.SpawnWeight);
    // Marks the point as taken at once, so the search for free points skips it even if the trigger
    // has not yet noticed the newcomer.
    point.Trigger->IsEmpty = false;
    SpawnOrders{.aiType = kind.aiType}.GiveTo(enemy);
    if (!kind.isMech)
        StartRoutine(SlowDown(&enemy));
    lastSpawnTime = Now();
    return true;
}

// The message goes out one frame after the spawn, to inactive parts as well. The reference is
// tested after the wait because the enemy may be gone by then.
Routine DefendTerritoryObjective::SlowDown(Ref<SceneObject> enemy) {
    co_await NextFrame();
    // Defending tanks roll in at the slowest setting of their vehicle.
    if (enemy)
        enemy->Visit(Search::IncludeInactive,
                     [](SceneObject& part) { return part.Send("PassVehicleSpeed", 0.0f), true; });
}

// Ignores units that the spawner does not count as its own.
void DefendTerritoryObjective::EventManager_OnEnemyKilled(Ref<Transform> unit) {
    if (!spawns.Killed(unit))
        return;
    // If the interval had already run out, it starts again at the kill, so a replacement does not
    // appear the moment weight is freed. With an interval of 12, a kill 20 seconds after the last
    // spawn delays the next by 12 more, while a kill after 5 seconds changes nothing.
    if (Now() - lastSpawnTime > enemySpawnRate)
        lastSpawnTime = Now();
    if (defendComplete && spawns.Weight() == 0)
        MissionEvents::ClearEnableGameObjectsCondition();
}

// Treats all zones as one territory. The countdown starts only when the first zone is taken and
// ends only when every zone is empty, so an enemy entering a second zone does not restart it.
void DefendTerritoryObjective::OccupationCheck() {
    if (defendComplete)
        return;
    bool occupied = false;
    for (const auto& zone : territoryTriggers)
        occupied |= zone && !zone->IsEmpty;
    if (occupied && !territoryOccupied) {
        occupyStartTime = Now();
        territoryOccupied = true;
    } else if (!occupied && territoryOccupied) {
        EventManager::HideObjectiveTimeLimit();
        territoryOccupied = false;
    }
    UpdateOccupation();
}

void DefendTerritoryObjective::UpdateOccupation() {
    if (defendComplete || !active || !territoryOccupied)
        return;
    const float held = static_cast<float>(Now() - occupyStartTime);
    // The limit itself is still allowed: with 15 seconds, the mission fails once the time held
    // exceeds 15. Clearing active keeps the failure from being reported again on the next frame
    // and ends spawning too.
    if (held > EnemyOccupyTimelimit) {
        MissionEvents::ExternalFailMission();
        active = false;
        return;
    }
    const size_t occupants = uniqueOccupyingEnemies.size();
    EventManager::SetObjectiveTimeLimit(
        EnemyOccupyTimelimit, EnemyOccupyTimelimit - held,
        fmt::format("{} {}/{} {}", destroyText, occupants, occupants, occupyingEnemiesText));
}

// One unit can enter several zones, or the same zone again, but it is counted once.
void DefendTerritoryObjective::AddOccupant(Ref<Transform> unit) {
    if (unit &&
        std::find(uniqueOccupyingEnemies.begin(), uniqueOccupyingEnemies.end(), unit) == uniqueOccupyingEnemies.end())
        uniqueOccupyingEnemies.push_back(unit);
}

// Runs when a zone reports an exit, and removes only units that are gone or dead. One that leaves
// alive stays in the count.
void DefendTerritoryObjective::DropDeadOccupants() {
    std::erase_if(uniqueOccupyingEnemies, [](const Ref<Transform>& unit) {
        return !unit || IsGoneOrDead(unit, FindVitals(unit->GetOwner(), false));
    });
}

// Setting defendComplete first turns off spawning and the occupation checks. If enemies remain,
// the kill handler clears the condition after the last of them. If none remain no kill would come,
// so a delayed routine does it.
void DefendTerritoryObjective::MissionEvents_OnObjectiveComplete() {
    defendComplete = true;
    EventManager::HideObjectiveTimeLimit();
    territoryOccupied = false;
    if (spawns.Weight() == 0)
        StartRoutine(ClearSoon());
}

Routine DefendTerritoryObjective::ClearSoon() {
    co_await RealSeconds(ClearDelay);
    MissionEvents::ClearEnableGameObjectsCondition();
}
