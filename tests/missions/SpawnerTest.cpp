/*
 * Runs a mission whose objective switches on a tank spawner, and checks when tanks come, how many
 * may stand at once and what ends the objective. Field builds the shared scene text, into which
 * each case puts its own spawner settings and second condition. Time is moved on by hand with
 * RunFrames and RunSeconds, and the counters in log show which mission events came.
 */
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/World.h"
#include "missions/Mission.h"
#include "missions/MissionTestSupport.h"
#include "missions/objectives/SpawnerObjective.h"

using namespace engine;

namespace {

// Both arguments are pasted into the middle of the scene text: the first ends the SpawnerObjective
// map, the second ends the list of conditions. The spawner starts inactive and comes to life only
// through the EnableObjects condition.
std::string Field(const std::string& spawner, const std::string& objective) {
    return R"(
- name: Targets
  children: [{name: T1, position: [0, 0, 50]}, {name: T2, position: [0, 0, 60]}]
- name: Points
  children: [{name: P1, position: [100, 0, 0]}, {name: P2, position: [-100, 0, 0]}, {name: P3, position: [0, 0, 100]}]
- name: Spawner
  active: false
  SpawnerObjective: {EnemyTankTemplate: /Test/Tank, SpawnLocationsParent: Points, EnemyTargetPositionsParent: Targets,
                     StartSpawningAfter: 2, )" +
           spawner + R"(}
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: EnableObjects, EnableObjects: [Spawner]}, )" +
           objective + "]\n";
}

}

using SpawnerTest = MissionTest;

TEST_F(SpawnerTest, TanksKeepComingWithinTheBudgetAndTheirKillsWinTheObjective) {
    SetDifficulty(2);
    // The weights are picked around the budget of 20: 12 and 8 fill it exactly, while 21 can never
    // fit, even on an empty field.
    Build(Field(R"(CompleteObjectiveOnKillsMade: true, MaxWeightHard: 20, SpawnRateHard: 1,
                   EnemySpawns: [{EnemyTankType: USA_M4_Sherman, SpawnWeight: 12, aiType: Invader},
                                 {EnemyTankType: Russian_KV1, SpawnWeight: 8}, {EnemyTankType: UK_Cromwell, SpawnWeight: 21}])",
                "{ConditionType: TimeLimit, TimeLimit: 600}"));
    RunFrames();
    const auto& positions = *GetWorld().Get<BehaviorTrees>().GetGlobal("ObjectivePositions").AsObjects();
    EXPECT_EQ(positions.size(), 2u) << "the spawner publishes its objective positions";
    auto& spawner = *GetWorld().Find<SpawnerObjective>();

    // StartSpawningAfter is 2, so at 1.9 seconds the field must still be empty.
    RunSeconds(1.9);
    EXPECT_TRUE(Tanks().empty());
    EXPECT_EQ(log.clears, 0) << "an empty field before the first tank has come is no victory";
    for (int second = 0; second < 12; ++second) {
        RunSeconds(1);
        EXPECT_LE(spawner.CurrentWeight(), 20);
        for (const auto& tank : Tanks())
            EXPECT_NE(tank->TankType, TankType::UK_Cromwell) << "a kind heavier than the budget never comes";
    }
    ASSERT_FALSE(Tanks().empty());
    EXPECT_TRUE(Tanks().front()->GetPosFromGlobalVar);
    for (const auto& tank : Tanks())
        EXPECT_EQ(tank->GetOwner().Parent(), nullptr) << "tanks stand at the scene's root";

    // Kill until the field is empty; new tanks keep coming at the rate, so kill them as they come.
    EXPECT_EQ(log.completes, 0);
    SetDifficulty(0);
    // Killing is repeated inside the condition, because a tank that arrives between two looks
    // would otherwise keep the field occupied.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& tank : Tanks())
                tank->Damage(1);
            return log.completes == 1;
        },
        5));
    EXPECT_EQ(spawner.CurrentWeight(), 0);
}

TEST_F(SpawnerTest, AFullFieldSpawnsNothingAndTheClockCanStillLoseTheObjective) {
    Build(Field("MaxWeightEasy: 10, SpawnRateEasy: 3, EnemySpawns: [{EnemyTankType: Russian_KV1, SpawnWeight: 1}]",
                "{ConditionType: TimeLimit, TimeLimit: 20}"));
    RunSeconds(2.1);
    EXPECT_EQ(Tanks().size(), 1u);
    // With a rate of 3 the tanks come at about 2, 5 and 8 seconds, so three stand at 11.1. The
    // budget of 10 has room for more at weight 1, so it is the three points that stop a fourth.
    RunSeconds(9);
    EXPECT_EQ(Tanks().size(), 3u) << "three points hold three tanks";
    RunSeconds(3);
    EXPECT_EQ(Tanks().size(), 3u);
    EXPECT_EQ(log.clears, 0);
    // Brings the total to 21.1 seconds, just past the limit of 20.
    RunSeconds(7);
    EXPECT_EQ(log.fails, 1);
}

TEST_F(SpawnerTest, AnEarlierObjectiveDoneClearsTheSpawnerOnlyOnceItsTanksAreGone) {
    Build(Field("MaxWeightEasy: 10, EnemySpawns: [{EnemyTankType: Russian_KV1, SpawnWeight: 4}]",
                "{ConditionType: TimeLimit, TimeLimit: 600}") +
          "- {name: Stranger, TestTank: {}}\n");
    RunSeconds(2.1);
    auto& spawner = *GetWorld().Find<SpawnerObjective>();
    EXPECT_EQ(spawner.CurrentWeight(), 4);
    GetWorld().FindByName("Stranger")->Find<TestTank>()->Damage(1);
    EXPECT_EQ(spawner.CurrentWeight(), 4) << "a tank it did not make is not its weight";

    // Announced while the spawner's tank still lives, so even 1.5 seconds later nothing is
    // cleared.
    MissionEvents::ObjectiveComplete();
    RunSeconds(1.5);
    EXPECT_EQ(log.clears, 0);
    for (const auto& tank : Tanks())
        tank->Damage(1);
    EXPECT_EQ(log.clears, 0) << "without CompleteObjectiveOnKillsMade a kill alone clears nothing";
    MissionEvents::ObjectiveComplete();
    // The two waits fall on either side of one second: nothing at 0.9, cleared by 1.1.
    RunSeconds(0.9);
    EXPECT_EQ(log.clears, 0);
    RunSeconds(0.2);
    EXPECT_EQ(log.clears, 1) << "a second later, on real time";
    EXPECT_EQ(log.completes, 1);
}
