#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

#include <deque>

class Player;
class TriggerObject;

/// Runs the endless mode: waves of computer-driven enemies, composed from a weight budget that grows from wave to
/// wave, as do the enemies' strength and aim. At most five are alive at once. The player's first destruction in a
/// run offers the one revive, which restarts the wave; the second ends the run. The screens between waves and at
/// the end reach the running manager through `Instance`.
class EndlessManager : public engine::Component {
public:
    /// One row of the enemy table, weakest first.
    struct EndlessEnemy {
        TankType Type = TankType::German_PanzerIII;
        int Weight = 1;
        /// The first wave whose budget may buy the row.
        int StartLevel = 1;

        static void Describe(engine::TypeBuilder<EndlessEnemy>& type);
    };

    /// What one wave, or the run so far, brought in.
    struct WaveStats {
        int Kills = 0;
        int KillRewards = 0;
        int WaveRewardsSoft = 0;
        int WaveRewardsHard = 0;
        float ItemDropsSoft = 0;
        float ItemDropsHard = 0;

        static void Describe(engine::TypeBuilder<WaveStats>& type);
        void Add(const WaveStats& other);
    };

    struct EnemySpawnLocation {
        engine::Ref<engine::Transform> SpawnLocation;
        engine::Ref<::TriggerObject> TriggerObject;
    };

    static constexpr float SPAWN_TRIGGER_RADIUS = 8;
    /// The layer of the spawn points' triggers.
    static constexpr const char* ENEMY_SPAWNER_TAG = "VehicleTrigger";

    /// The manager of the run under way; absent when there is none.
    static inline engine::Ref<EndlessManager> Instance;

    std::vector<EndlessEnemy> Enemies;
    engine::Ref<engine::Transform> SpawnsParent;
    float StartWeight = 3;
    float WeightIncreasePerLevel = 1;
    float ExponentialWeightIncrease = 0;
    /// The strength grows by 1 / (100 div this) each wave.
    int StatsIncreasePerLevel = 10;
    /// The wave to start at when testing the mode.
    int TestWave = 0;
    engine::Ref<engine::SceneObject> EnemyTankTemplate;
    engine::Ref<engine::SceneObject> EnemyMechTemplate;
    int BossSpawnInterval = 5;

    static void Describe(engine::TypeBuilder<EndlessManager>& type);

    int CurrentWave() const { return wave; }
    const WaveStats& CurrentWaveStats() const { return currentWaveStats; }
    const WaveStats& TotalWaveStats() const { return totalWaveStats; }
    float CurrentWeight() const { return curWeight; }
    float StatsModifier() const { return statsModifier; }
    int AliveEnemies() const { return enemyCounter; }
    const std::deque<EndlessEnemy>& Timeline() const { return timeline; }
    /// The revive dialog is open: the player's vehicle takes no hits meanwhile.
    bool IsOfferingRevive() const { return offeringRevive; }
    /// The wave has been cleared or failed, and waits for the next one.
    bool IsWaveSettled() const { return settled; }

    void StartWave();
    void LoadNextWave();
    /// The growth of budget and strength from one wave to the next, alone.
    void NextWave();
    /// Offers the run's one revive; false once it has been used.
    bool CheckRevive();
    void ResetPlayer();
    void GetWeightValues(float& startWeight, float& weightIncreasePerLevel, float& exponentialWeightIncrease) const;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    engine::Routine SpawnRoutine();
    void SpawnNext();
    EnemySpawnLocation* FindSpawnPoint();
    void FetchStats();
    void WaveFailed();
    /// Puts the player back, ends the shells in flight and removes the enemies, without kills.
    void ClearField();
    void OpenMenu(const std::string& id);

    void EventManager_OnEnemyKilled(engine::Ref<engine::Transform> unit);
    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> vehicle);
    void EventManager_OnPlayerKilled();
    void EventManager_OnWaveClearAnimationFinished();
    void EventManager_OnWaveFailAnimationFinished();
    void EventManager_OnEmergencyRepairShip();

    float curWeight = 0;
    float weightIncrease = 0;
    int wave = 1;
    int enemyCounter = 0;
    float statsModifier = 1;
    std::deque<EndlessEnemy> timeline;
    std::vector<engine::Ref<engine::Transform>> spawned;
    engine::Ref<::Player> player;
    int nextBossWave = 0;
    bool usedRevive = false;
    bool offeringRevive = false;
    bool settled = false;
    WaveStats currentWaveStats;
    WaveStats totalWaveStats;
    std::vector<EnemySpawnLocation> enemySpawnLocations;
};
