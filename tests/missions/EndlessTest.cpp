/*
 * Plays an endless run against test enemies that fall to a single hit, and checks how waves are
 * filled, cleared, paid, revived and failed. The wave events are recorded in three lists, so the
 * order and number of starts, clears and failures can be compared directly. EndlessManager plans a
 * wave as a timeline and spawns from it over time, and the test tank notes the strength it is
 * handed. Tests let frames run after Build before they use the manager's Instance.
 */
#include "engine/scene/World.h"
#include "missions/MissionTestSupport.h"
#include "missions/endless/EmergencyRepair.h"
#include "missions/endless/EndlessManager.h"

using namespace engine;

namespace {

/// An endless enemy in a test: it keeps what the wave runner set it up with.
class TestEndlessTank : public TestTank {
public:
    float strength = 0;
    bool aimbot = false;

    static void Describe(TypeBuilder<TestEndlessTank>& type) {
        type.Base<TestTank>();
        // Registering the method by name makes it reachable for code that does not know this
        // class.
        type.Method("SetEnemy", &TestEndlessTank::SetEnemy);
    }

    // The member TankType hides the enum of that name inside this class, hence the leading :: on
    // the parameter.
    void SetEnemy(::TankType type, float statsModifier, bool hasAimbot) {
        TankType = type;
        strength = statsModifier;
        aimbot = hasAimbot;
    }
};

// Wave 1 has a budget of 7.9. The first pass takes 3 and 1, leaving 3.9; the second takes 3,
// leaving 0.9, too little for any row. The boss comes on top, since 7 + 5 = 12 is over the budget,
// and it is taken from a row whose StartLevel of 3 is not yet reached.
constexpr const char* EndlessRun = R"(
- name: Points
  children: [{name: P1, position: [100, 0, 0]}, {name: P2, position: [-100, 0, 0]}, {name: P3, position: [0, 0, 100]},
             {name: P4, position: [0, 0, -100]}, {name: P5, position: [100, 0, 100]}, {name: P6, position: [-100, 0, -100]}]
- {name: Crate, TargetDummy: {}}
- name: Endless
  EndlessManager:
    Enemies: [{Type: Russian_KV1, Weight: 1}, {Type: USA_M4_Sherman, Weight: 3}, {Type: Boss_Demolisher, Weight: 5, StartLevel: 3}]
    SpawnsParent: Points
    StartWeight: 7.9
    WeightIncreasePerLevel: 1
    ExponentialWeightIncrease: 0.5
    StatsIncreasePerLevel: 30
    BossSpawnInterval: 1
    EnemyTankTemplate: /Test/EndlessTank
    EnemyMechTemplate: /Test/EndlessTank
- {name: Dialog, EmergencyRepair: {}}
)";

std::vector<TankType> Types(const std::deque<EndlessManager::EndlessEnemy>& timeline) {
    std::vector<TankType> types;
    for (const auto& row : timeline)
        types.push_back(row.Type);
    return types;
}

}

class EndlessTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        GetWorld().Types().Add<TestEndlessTank>();
        AddContent("templates/Test/EndlessTank.yaml", "{name: Tank, tag: Enemy, layer: Enemy, TestEndlessTank: {}, "
                                                      "Body: {Kinematic: true}, SphereCollider: {Radius: 2}}");
        EventManager::OnWaveStart.Add(&listener, [this](int wave) { starts.push_back(wave); });
        EventManager::OnWaveClear.Add(&listener, [this](int wave) { clears.push_back(wave); });
        EventManager::OnWaveFailed.Add(&listener, [this](int wave) { failures.push_back(wave); });
    }

    /// Destroys the wave's enemies as they come, until it is cleared.
    bool ClearWave(EndlessManager& endless, double seconds = 120) {
        // Earlier clears stay in the list, so only growth beyond this size counts.
        const size_t before = clears.size();
        // The condition also does the killing: each check destroys the enemies present, and later
        // arrivals are met by a later check. A settled wave ends the wait too, so success alone
        // does not prove a clear, and the caller compares clears as well.
        return RunUntil(
            [&] {
                for (const auto& tank : GetWorld().FindAll<TestEndlessTank>())
                    tank->Damage(1);
                return clears.size() > before || endless.IsWaveSettled();
            },
            seconds);
    }

    engine::Object listener;
    std::vector<int> starts, clears, failures;
};

TEST_F(EndlessTest, WavesGrowUntilThePlayerFallsTwice) {
    Build(EndlessRun);
    RunFrames();
    auto& endless = *EndlessManager::Instance;
    EXPECT_EQ(starts, std::vector<int>{1});
    EXPECT_EQ(Types(endless.Timeline()), (std::vector<TankType>{TankType::USA_M4_Sherman, TankType::Russian_KV1,
                                                                TankType::USA_M4_Sherman, TankType::Boss_Demolisher}))
        << "heaviest first, pass by pass, and the next row as the boss";

    RunSeconds(5.1);
    ASSERT_EQ(GetWorld().FindAll<TestEndlessTank>().size(), 1u);
    EXPECT_FLOAT_EQ(GetWorld().FindAll<TestEndlessTank>()[0]->strength, 1);
    ASSERT_TRUE(ClearWave(endless));
    EXPECT_EQ(clears, std::vector<int>{1});
    // Three enemies from the budget and the boss make 4.
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 4);
    EXPECT_EQ(endless.CurrentWaveStats().WaveRewardsSoft, 150);
    EXPECT_EQ(endless.CurrentWaveStats().WaveRewardsHard, 1);

    GetWorld().FindByName("Crate")->Find<TargetDummy>()->Damage(1);
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 4) << "a cleared wave counts nothing more";

    // Wave 2 starts with a kill count of 0 and a budget of 7.9 + 1 = 8.9.
    endless.LoadNextWave();
    EXPECT_EQ(starts, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(endless.CurrentWeight(), 8.9f);
    EXPECT_NEAR(endless.StatsModifier(), 1 + 1.0f / 3, 1e-5);
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 0);
    RunSeconds(5.1);
    ASSERT_FALSE(GetWorld().FindAll<TestEndlessTank>().empty());
    EXPECT_NEAR(GetWorld().FindAll<TestEndlessTank>()[0]->strength, 1 + 1.0f / 3, 1e-5);
    GetWorld().FindAll<TestEndlessTank>()[0]->Damage(1);
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 1);

    // The first destruction offers the revive, and accepting it restarts the wave with the kills kept.
    EXPECT_TRUE(endless.CheckRevive());
    EXPECT_TRUE(endless.IsOfferingRevive());
    GetWorld().Find<EmergencyRepair>()->WatchAd();
    EXPECT_FALSE(endless.IsOfferingRevive());
    EXPECT_EQ(starts, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 1);
    RunFrames();
    EXPECT_TRUE(GetWorld().FindAll<TestEndlessTank>().empty()) << "the field is cleared for the restart";

    // The revive was spent above, so no offer stands between the next death and the failure of the
    // wave.
    EXPECT_FALSE(endless.CheckRevive()) << "one revive a run";
    EventManager::PlayerKilled();
    EXPECT_EQ(failures, std::vector<int>{2});
    // The reward is 25 x wave + 125: 150 for the first wave and 175 for the second, which counts
    // although it failed.
    EXPECT_EQ(endless.TotalWaveStats().WaveRewardsSoft, 150 + 175);
    EventManager::PlayerKilled();
    EventManager::EmergencyRepairShip();
    EXPECT_EQ(failures, std::vector<int>{2}) << "a failed wave is settled";
    EXPECT_EQ(starts.size(), 3u);
}

TEST_F(EndlessTest, APropCountsAsAKillButOnlyTheRunnersOwnEnemiesAsAlive) {
    Build(EndlessRun);
    RunSeconds(5.1);
    auto& endless = *EndlessManager::Instance;
    ASSERT_EQ(endless.AliveEnemies(), 1);
    GetWorld().FindByName("Crate")->Find<TargetDummy>()->Damage(1);
    EXPECT_EQ(endless.CurrentWaveStats().Kills, 1);
    // If the prop were taken off this count, it would drop to 0 while the first enemy still
    // stands.
    EXPECT_EQ(endless.AliveEnemies(), 1) << "the prop was none of the wave's enemies";
    EXPECT_TRUE(clears.empty());
}

TEST_F(EndlessTest, DecliningTheReviveEndsTheRun) {
    Build(EndlessRun);
    RunSeconds(5.1);
    auto& endless = *EndlessManager::Instance;
    EXPECT_TRUE(endless.CheckRevive());
    // Closing the dialog declines the offer and fails the wave at once, without a further
    // PlayerKilled from the test.
    GetWorld().Find<EmergencyRepair>()->Close();
    EXPECT_EQ(failures, std::vector<int>{1});
    EXPECT_FALSE(endless.IsOfferingRevive());
}
