/*
 * Runs a territory defence inside a mission of two objectives and checks its two ways to end: lost
 * through a lasting occupation, or won by destroying the enemies left after the minute. The
 * fixture records what the time-limit events say about the bar, while fails, clears and
 * completions are read from the log. Enemies appear far from the zone, so a test decides by Move
 * when the territory is occupied. Simulated time adds up over a test, so changing one wait shifts
 * the steps after it.
 */
#include "engine/scene/World.h"
#include "missions/MissionTestSupport.h"
#include "missions/objectives/DefendTerritoryObjective.h"

using namespace engine;

namespace {

/// Hold the line for a minute, then destroy whoever is left.
std::string Defence(const std::string& kinds) {
    // The text in kinds is spliced in as the value of EnemySpawns and must be a YAML list. The
    // barn's radius is 10 and the spawn points lie 100 away.
    return R"(
- name: Zones
  children: [{name: Barn, position: [0, 0, 0], SphereCollider: {Radius: 10}}]
- name: Points
  children: [{name: P1, position: [100, 0, 0]}, {name: P2, position: [-100, 0, 0]}]
- name: Goals
  children: [{name: G1}]
- name: Defence
  active: false
  DefendTerritoryObjective: {EnemyTankTemplate: /Test/Tank, EnemyMechTemplate: /Test/Tank, TerritoryTriggersParent: Zones,
                             SpawnLocationsParent: Points, EnemyTargetPositionsParent: Goals, EnemySpawns: )" +
           kinds + R"(}
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: EnableObjects, EnableObjects: [Defence]}, {ConditionType: TimeLimit, TimeLimit: 60, SuccessOnZero: true}]
      - ObjectiveConditionData: [{ConditionType: EnableObjects, EnableObjects: [Defence]}]
)";
}

}

class DefendTerritoryTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        EventManager::OnSetObjectiveTimeLimit.Add(&listener, [this](float, float remaining, const std::string& text) {
            shown = true;
            remainingShown = remaining;
            barText = text;
        });
        EventManager::OnHideObjectiveTimeLimit.Add(&listener, [this] { shown = false; });
    }

    void Move(const Ref<TestTank>& tank, Vec3 to) { tank->GetTransform().SetPosition(to); }

    engine::Object listener;
    bool shown = false;
    float remainingShown = 0;
    std::string barText;
};

TEST_F(DefendTerritoryTest, HoldingTheTerritoryTooLongLosesTheMission) {
    Build(Defence("[{EnemyTankType: Russian_KV1, SpawnWeight: 1}]"));
    RunSeconds(12.1);
    ASSERT_EQ(Tanks().size(), 1u) << "the first enemy comes one interval in";
    Move(Tanks()[0], {0, 0, 0});
    RunSeconds(5);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(remainingShown, 10, 0.2);
    EXPECT_EQ(barText, "DESTROY 1/1 OCCUPYING ENEMIES");
    // This makes 5 + 9.8 = 14.8 s of the 15 s limit. At z = 50 the tank is outside the radius of
    // 10; if the used time were kept, the next occupation would fail after 0.2 s.
    RunSeconds(9.8);
    Move(Tanks()[0], {0, 0, 50});
    RunFrames(3);
    EXPECT_FALSE(shown) << "leaving just in time hides the bar";
    EXPECT_EQ(log.fails, 0);

    Move(Tanks()[0], {0, 0, 0});
    RunSeconds(14);
    EXPECT_EQ(log.fails, 0) << "a new occupation gets a fresh limit";
    RunSeconds(1.5);
    EXPECT_EQ(log.fails, 1);
}

TEST_F(DefendTerritoryTest, TheDefenceEndsWithTheObjectiveAndIsClearedByItsLastKill) {
    SetDifficulty(1);
    Build(Defence(R"([{EnemyTankType: Russian_KV1, SpawnWeight: 1}, {EnemyTankType: USA_M4_Sherman, SpawnWeight: 2},
                      {EnemyTankType: UK_Cromwell, SpawnWeight: 2}])"));
    // Defence is built inactive, so the search includes inactive objects.
    auto& defence = *GetWorld().Find<DefendTerritoryObjective>(Search::IncludeInactive);
    RunSeconds(10.1);
    ASSERT_EQ(Tanks().size(), 1u);
    EXPECT_NE(Tanks()[0]->TankType, TankType::Russian_KV1) << "the heaviest kind that fits comes first";
    RunSeconds(10);
    ASSERT_EQ(Tanks().size(), 2u);
    // Two enemies of weight 2 make 4; not even the kind of weight 1 is added during the next 20 s.
    EXPECT_EQ(defence.CurrentWeight(), 4);
    RunSeconds(20);
    EXPECT_EQ(Tanks().size(), 2u) << "a full budget spawns nothing";

    Tanks()[0]->Damage(1);
    RunSeconds(9.8);
    EXPECT_EQ(Tanks().size(), 1u) << "a kill long after the last spawn waits a full interval";
    RunSeconds(0.4);
    EXPECT_EQ(Tanks().size(), 2u);

    // The waits so far come to 50.3 s, so 20 s more passes the limit of 60.
    RunSeconds(20);
    EXPECT_TRUE(defence.DefendComplete()) << "the minute is up";
    EXPECT_EQ(log.clears, 0);
    RunSeconds(15);
    EXPECT_EQ(Tanks().size(), 2u) << "no more come";
    // The clear is expected within the Damage call itself, as no frame runs between these kills
    // and their checks.
    Tanks()[0]->Damage(1);
    EXPECT_EQ(log.clears, 0);
    Tanks()[0]->Damage(1);
    EXPECT_EQ(log.clears, 1);
    EXPECT_EQ(log.completes, 1);
}
