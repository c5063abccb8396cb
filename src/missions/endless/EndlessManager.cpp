/*
 * Runs the endless mode wave by wave. StartWave spends the wave's weight budget on a queue of
 * enemies, SpawnRoutine releases them one at a time, and the kill that leaves none alive and none
 * queued settles the wave. Settling books the statistics and raises an event; when its animation
 * has played, the matching menu opens, and LoadNextWave goes on from there. While settled is set,
 * further kills and deaths are ignored, so a wave ends once. The first destruction of a run leads
 * to the revive dialog, which can restart the same wave.
 */
#include "missions/endless/EndlessManager.h"

#include "combat/vehicles/Player.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "combat/weapons/shells/Projectile.h"
#include "core/events/EventManager.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"
#include "missions/objectives/TriggerObject.h"
#include "missions/screens/GameStats.h"

using namespace engine;

namespace {

/// A spawn routine waits this long, on game time, before each try.
constexpr double SpawnPause = 5;
/// No routine spawns while more than this many are alive.
constexpr int MostAliveToSpawn = 4;
// The draws may repeat a point or hit unfit ones, so a try can end without a point although a fit
// one exists.
constexpr int SpawnPointTries = 4;
/// A spawn point must be neither too near the player nor too far, squared.
constexpr float NearestSpawnSquared = 7500;
// As plain distances the two limits are about 87 and 2236 units.
constexpr float FarthestSpawnSquared = 5000000;
/// A row's enemies lead their shots this many waves after the row first comes.
constexpr int WavesUntilAimbot = 5;
constexpr int WaveRewardBase = 125;
constexpr int WaveRewardPerWave = 25;
constexpr const char* EnemyTag = "Enemy";

}

void EndlessManager::EndlessEnemy::Describe(TypeBuilder<EndlessEnemy>& type) {
    type.Field("Type", &EndlessEnemy::Type);
    type.Field("Weight", &EndlessEnemy::Weight);
    type.Field("StartLevel", &EndlessEnemy::StartLevel);
}

void EndlessManager::WaveStats::Describe(TypeBuilder<WaveStats>& type) {
    type.Field("Kills", &WaveStats::Kills);
    type.Field("KillRewards", &WaveStats::KillRewards);
    type.Field("WaveRewardsSoft", &WaveStats::WaveRewardsSoft);
    type.Field("WaveRewardsHard", &WaveStats::WaveRewardsHard);
    type.Field("ItemDropsSoft", &WaveStats::ItemDropsSoft);
    type.Field("ItemDropsHard", &WaveStats::ItemDropsHard);
}

// A new field has to be added here as well, or the run's total would miss it.
void EndlessManager::WaveStats::Add(const WaveStats& other) {
    Kills += other.Kills;
    KillRewards += other.KillRewards;
    WaveRewardsSoft += other.WaveRewardsSoft;
    WaveRewardsHard += other.WaveRewardsHard;
    ItemDropsSoft += other.ItemDropsSoft;
    ItemDropsHard += other.ItemDropsHard;
}

void EndlessManager::Describe(TypeBuilder<EndlessManager>& type) {
    type.Field("Enemies", &EndlessManager::Enemies);
    type.Field("SpawnsParent", &EndlessManager::SpawnsParent);
    type.Field("StartWeight", &EndlessManager::StartWeight);
    type.Field("WeightIncreasePerLevel", &EndlessManager::WeightIncreasePerLevel);
    type.Field("ExponentialWeightIncrease", &EndlessManager::ExponentialWeightIncrease);
    type.Field("StatsIncreasePerLevel", &EndlessManager::StatsIncreasePerLevel);
    type.Field("TestWave", &EndlessManager::TestWave);
    type.Field("EnemyTankTemplate", &EndlessManager::EnemyTankTemplate);
    type.Field("EnemyMechTemplate", &EndlessManager::EnemyMechTemplate);
    type.Field("BossSpawnInterval", &EndlessManager::BossSpawnInterval);
    type.Method("StartWave", &EndlessManager::StartWave);
    type.Method("LoadNextWave", &EndlessManager::LoadNextWave);
    type.Method("ResetPlayer", &EndlessManager::ResetPlayer);
}

void EndlessManager::OnWake() {
    if (Enemies.empty())
        LogError("The endless mode needs at least one row of enemies");
    if (StatsIncreasePerLevel < 1 || StatsIncreasePerLevel > 100)
        LogError("StatsIncreasePerLevel must lie between 1 and 100");
    // The running values start from the configured ones, which stay unchanged for GetWeightValues.
    curWeight = StartWeight;
    weightIncrease = WeightIncreasePerLevel;
    statsModifier = 1;
    wave = 1;
    // A test wave starts the run further on, as if the waves before it had been played.
    if (TestWave > 0) {
        for (int step = 0; step < TestWave; ++step)
            NextWave();
        wave = TestWave;
    }
    enemyCounter = 0;
    usedRevive = false;
    nextBossWave = BossSpawnInterval;
    // Each child of SpawnsParent becomes a spawn point with a trigger that tells whether the place
    // is free. The loop runs over a copy of the child list, so changes to the children cannot
    // disturb it.
    if (SpawnsParent)
        for (SceneObject* point : std::vector(SpawnsParent->GetOwner().Children()))
            enemySpawnLocations.push_back(
                {&point->GetTransform(),
                 &TriggerObject::AddSpawnTrigger(*point, SPAWN_TRIGGER_RADIUS, ENEMY_SPAWNER_TAG)});
    totalWaveStats = {};
}

void EndlessManager::OnEnabled() {
    // EndlessFinishUI reads the wave number and the statistics through this.
    Instance = this;
    EventManager::OnEnemyKilled.Add(this, &EndlessManager::EventManager_OnEnemyKilled);
    EventManager::OnRegisterPlayer.Add(this, &EndlessManager::EventManager_OnRegisterPlayer);
    EventManager::OnPlayerKilled.Add(this, &EndlessManager::EventManager_OnPlayerKilled);
    EventManager::OnWaveClearAnimationFinished.Add(this, &EndlessManager::EventManager_OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Add(this, &EndlessManager::EventManager_OnWaveFailAnimationFinished);
    EventManager::OnEmergencyRepairShip.Add(this, &EndlessManager::EventManager_OnEmergencyRepairShip);
}

void EndlessManager::OnDisabled() {
    EventManager::OnEnemyKilled.Remove(this, &EndlessManager::EventManager_OnEnemyKilled);
    EventManager::OnRegisterPlayer.Remove(this, &EndlessManager::EventManager_OnRegisterPlayer);
    EventManager::OnPlayerKilled.Remove(this, &EndlessManager::EventManager_OnPlayerKilled);
    EventManager::OnWaveClearAnimationFinished.Remove(this, &EndlessManager::EventManager_OnWaveClearAnimationFinished);
    EventManager::OnWaveFailAnimationFinished.Remove(this, &EndlessManager::EventManager_OnWaveFailAnimationFinished);
    EventManager::OnEmergencyRepairShip.Remove(this, &EndlessManager::EventManager_OnEmergencyRepairShip);
}

void EndlessManager::OnFirstFrame() {
    StartWave();
}

void EndlessManager::StartWave() {
    // A wave restarted by the revive, which is not settled, keeps the kills of the attempt before.
    const int kills = settled ? 0 : currentWaveStats.Kills;
    currentWaveStats = {};
    currentWaveStats.Kills = kills;
    settled = false;
    timeline.clear();
    if (!Enemies.empty()) {
        int budget = TruncateToInt(curWeight);
        // The search from the end takes the last row whose StartLevel has been reached, and the
        // rows before it count as available whatever their own level, so rows belong in order of
        // StartLevel. If none has been reached, row 0 is used.
        int highest = 0;
        for (int row = static_cast<int>(Enemies.size()) - 1; row >= 0; --row)
            if (Enemies[static_cast<size_t>(row)].StartLevel <= wave) {
                highest = row;
                break;
            }
        // Each pass buys every row it can afford once, heaviest first, so that the kinds come mixed.
        while (budget >= 1) {
            // With weights 1, 3 and 5 and a budget of 10, the first pass buys 5, 3 and 1 and
            // leaves 1, and the second buys another 1.
            for (int row = highest; row >= 0 && budget >= 1; --row)
                if (Enemies[static_cast<size_t>(row)].Weight <= budget) {
                    timeline.push_back(Enemies[static_cast<size_t>(row)]);
                    budget -= Enemies[static_cast<size_t>(row)].Weight;
                }
            // A rest too small for the first row is dropped, even if a later row would be cheaper.
            if (budget < std::max(Enemies.front().Weight, 1))
                break;
        }
        // A boss is one enemy from the row just beyond those available, on top of the budget and
        // last in the queue. If every row is already available, none is added.
        if (wave == nextBossWave) {
            nextBossWave = wave + BossSpawnInterval;
            if (highest + 1 < static_cast<int>(Enemies.size()))
                timeline.push_back(Enemies[static_cast<size_t>(highest + 1)]);
        }
    }
    // The routine waits before its first spawn, so WaveStart is raised before any enemy of the
    // wave appears.
    StartRoutine(SpawnRoutine());
    EventManager::WaveStart(wave);
}

// Each run makes one try and then starts the next. With 4 alive a fifth may still come; with 5 the
// chain stops, and EventManager_OnEnemyKilled starts it again.
Routine EndlessManager::SpawnRoutine() {
    co_await Seconds(SpawnPause);
    if (enemyCounter <= MostAliveToSpawn && !timeline.empty())
        SpawnNext();
    if (enemyCounter <= MostAliveToSpawn)
        StartRoutine(SpawnRoutine());
}

EndlessManager::EnemySpawnLocation* EndlessManager::FindSpawnPoint() {
    if (enemySpawnLocations.empty())
        return nullptr;
    for (int attempt = 0; attempt < SpawnPointTries; ++attempt) {
        EnemySpawnLocation& point = enemySpawnLocations[static_cast<size_t>(
            GetRandom().Range(0, static_cast<int>(enemySpawnLocations.size())))];
        // An occupied point is passed over, so that vehicles do not appear inside one another.
        if (!point.SpawnLocation || !point.TriggerObject || !point.TriggerObject->IsEmpty)
            continue;
        // Until a player has registered, any free point will do.
        if (player) {
            const Vec3 offset = point.SpawnLocation->Position() - player->GetTransform().Position();
            const float distance = glm::dot(offset, offset);
            if (distance <= NearestSpawnSquared || distance >= FarthestSpawnSquared)
                continue;
        }
        return &point;
    }
    return nullptr;
}

// If no point is found, the row stays at the front of the queue for a later try.
void EndlessManager::SpawnNext() {
    EnemySpawnLocation* point = FindSpawnPoint();
    if (!point)
        return;
    const EndlessEnemy row = timeline.front();
    // The template is chosen by the name of the enum value, so renaming a TankType can change
    // which one is used.
    const bool mech = EnumName(row.Type).find("Mech") != std::string::npos;
    const Ref<SceneObject>& original = mech ? EnemyMechTemplate : EnemyTankTemplate;
    if (!original) {
        LogError("The endless mode has no template for {}", mech ? "mechs" : "tanks");
        return;
    }
    SceneObject& enemy = GetWorld().Spawn(*original, point->SpawnLocation->Position(), point->SpawnLocation->Rotation(),
                                          &GetTransform());
    enemy.SetParent(nullptr);
    // A row with StartLevel 3 gets leading shots from wave 8 on.
    const bool hasAimbot = row.StartLevel + WavesUntilAimbot <= wave;
    // The message is matched by name with the method that EndlessAI registers; its name and
    // arguments must stay in step on both sides.
    if (!enemy.Send("SetEnemy", row.Type, statsModifier, hasAimbot))
        LogError("{} cannot be set up as an endless enemy", enemy.Path());
    timeline.pop_front();
    // Remembered so that the kill handler can tell this mode's own enemies from other units.
    spawned.emplace_back(&enemy.GetTransform());
    ++enemyCounter;
}

// A unit that this class did not spawn still counts as a kill but leaves the number alive
// unchanged.
void EndlessManager::EventManager_OnEnemyKilled(Ref<Transform> unit) {
    if (settled)
        return;
    const auto own = std::find(spawned.begin(), spawned.end(), unit);
    if (unit && own != spawned.end()) {
        spawned.erase(own);
        enemyCounter = std::max(0, enemyCounter - 1);
    }
    ++currentWaveStats.Kills;
    // The wave goes on while enemies are alive or queued. The spawn chain may have stopped at the
    // limit, so each such kill starts it again.
    if (enemyCounter > 0 || !timeline.empty()) {
        StartRoutine(SpawnRoutine());
        return;
    }
    LogInfo("Finished!");
    // Set before the event is raised, so that a kill or death caused by a listener cannot settle
    // the wave twice.
    settled = true;
    FetchStats();
    EventManager::WaveClear(wave);
}

// Closes the wave as a clear does, but with the failed event; a wave that is already settled is
// left alone.
void EndlessManager::WaveFailed() {
    if (settled)
        return;
    LogInfo("Failed!");
    settled = true;
    FetchStats();
    EventManager::WaveFailed(wave);
}

// Must run once per wave, since it also adds the wave to the run's total. Without GameStats the
// kill and pickup amounts stay at 0, but the wave's own reward is still booked.
void EndlessManager::FetchStats() {
    if (const Ref<GameStats> stats = GameStats::Instance) {
        // GameStats counts over the whole run, so what earlier waves booked is taken off: 900 now
        // and 600 booked leave 300 for this wave.
        currentWaveStats.KillRewards = stats->UnitsDestroyed - totalWaveStats.KillRewards;
        currentWaveStats.ItemDropsSoft = stats->TotalPickedUpCash - totalWaveStats.ItemDropsSoft;
        currentWaveStats.ItemDropsHard = stats->TotalPickedUpGold - totalWaveStats.ItemDropsHard;
    }
    // Wave 1 gives 25 + 125 = 150 in cash, wave 10 gives 375.
    currentWaveStats.WaveRewardsSoft = WaveRewardPerWave * wave + WaveRewardBase;
    currentWaveStats.WaveRewardsHard = 1;
    totalWaveStats.Add(currentWaveStats);
}

void EndlessManager::NextWave() {
    // The step itself grows. From a weight of 10, a step of 2 and a growth of 1, the following
    // waves get 12, 15 and 19.
    curWeight += weightIncrease;
    weightIncrease += ExponentialWeightIncrease;
    // A setting of 10 adds 1 / (100 / 10) = 0.1 per wave. The clamp rules out a division by zero
    // and keeps the whole-number quotient at 1 or more.
    statsModifier += 1.0f / static_cast<float>(100 / std::clamp(StatsIncreasePerLevel, 1, 100));
    ++wave;
}

void EndlessManager::LoadNextWave() {
    // The result screen stopped the clock, and the spawn routine waits on game time.
    GetClock().SetScale(1);
    if (const auto loader = LoadInScenes::UnSafeInstance())
        loader->ReloadAnimationScenes();
    // The order is fixed: clearing empties the queue that StartWave fills, and StartWave needs the
    // weight and number that NextWave sets.
    ClearField();
    NextWave();
    StartWave();
}

void EndlessManager::ClearField() {
    ResetPlayer();
    for (const Ref<Projectile>& shell : GetWorld().FindAll<Projectile>())
        if (shell)
            shell->DoSelfDestruct();
    for (const Ref<SceneObject>& enemy : GetWorld().FindAllByTag(EnemyTag))
        if (enemy)
            enemy->Destroy();
    // The queue, the list and the count go together with the enemies. A count left above zero
    // would hold back spawns and keep the next wave from ever being cleared.
    timeline.clear();
    spawned.clear();
    enemyCounter = 0;
}

// True means that the vehicle is to be held back from destruction. The first request in an
// unsettled wave opens the dialog; once the revive is used, such requests get false.
bool EndlessManager::CheckRevive() {
    // Between waves the vehicle is held, not destroyed.
    if (settled)
        return true;
    if (usedRevive)
        return false;
    // Marked when offered, not when accepted, so that the death reported after a refusal ends the
    // run in EventManager_OnPlayerKilled.
    usedRevive = true;
    offeringRevive = true;
    OpenMenu("EmergencyRepair");
    return true;
}

void EndlessManager::ResetPlayer() {
    if (player) {
        if (const auto spawner = GetWorld().Find<PlayerSpawner>())
            player->GetTransform().SetPosition(spawner->GetTransform().Position());
        player->ResetSpeed();
        player->ResetFlag();
    }
    // Input still held from the last wave would otherwise drive the vehicle on; it is cleared even
    // without a player.
    EventManager::UpdateSteeringInput(0);
    EventManager::UpdateThrottleInput(0);
}

// Hands out the configured values, not the running ones that NextWave raises.
void EndlessManager::GetWeightValues(float& startWeight, float& weightIncreasePerLevel,
                                     float& exponentialWeightIncrease) const {
    startWeight = StartWeight;
    weightIncreasePerLevel = WeightIncreasePerLevel;
    exponentialWeightIncrease = ExponentialWeightIncrease;
}

void EndlessManager::OpenMenu(const std::string& id) {
    if (const auto menus = Taldorin::UI::MenuManager::Instance())
        menus->OpenMenu(id, false, true);
    else
        LogWarning("No menu manager to open {}", id);
}

// An empty reference clears the player, and spawning then ignores the distance limits.
void EndlessManager::EventManager_OnRegisterPlayer(Ref<Transform> vehicle) {
    player = vehicle ? vehicle->GetOwner().Find<::Player>() : nullptr;
}

void EndlessManager::EventManager_OnPlayerKilled() {
    offeringRevive = false;
    if (settled)
        return;
    // With the revive already offered, by CheckRevive or by an earlier death, the run fails here.
    // Otherwise this death opens the dialog itself.
    if (usedRevive) {
        WaveFailed();
        return;
    }
    usedRevive = true;
    offeringRevive = true;
    OpenMenu("EmergencyRepair");
}

// The menu waits for the animation rather than for WaveClear, so that it does not cover it.
void EndlessManager::EventManager_OnWaveClearAnimationFinished() {
    OpenMenu("WaveComplete");
}

void EndlessManager::EventManager_OnWaveFailAnimationFinished() {
    OpenMenu("EndofEndless");
}

// A repair restarts the wave under its old number and strength, because NextWave is not called.
// The wave was not settled, so StartWave carries its kills over.
void EndlessManager::EventManager_OnEmergencyRepairShip() {
    if (settled)
        return;
    offeringRevive = false;
    EventManager::SpecialUsed(SpecialType::Repair, 1);
    if (const auto loader = LoadInScenes::UnSafeInstance())
        loader->ReloadAnimationScenes();
    // Clears the field first, as StartWave builds a new queue and counts from zero enemies.
    ClearField();
    StartWave();
}
