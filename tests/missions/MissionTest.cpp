/*
 * Plays missions from their first objective to victory or failure in small worlds written as YAML.
 * A typical test builds targets and a Mission, runs frames so that it begins, then kills targets,
 * moves objects, lets time pass or raises events. The outcome is read from the index of the
 * current objective and from the fixture's log, which counts the announcements on MissionEvents.
 * Objectives run in order, while global conditions run beside them and decide an objective only
 * where a SubscribeToGlobal entry names their index.
 */
#include "missions/Mission.h"
#include "engine/scene/World.h"
#include "missions/MissionTestSupport.h"
#include "missions/SpecialMission.h"
#include "missions/conditions/TimeLimitCondition.h"
#include "missions/objectives/MissionDestructibles.h"

using namespace engine;

namespace {

/// A group of three targets at Normal, five at Hard and six at Veteran.
constexpr const char* Raiders = R"(
- name: Raiders
  MissionDestructibles: {Description: RAIDERS}
  children:
    - {name: Easy, children: [{name: R1, TargetDummy: {}}, {name: R2, TargetDummy: {}}, {name: R3, TargetDummy: {}}, {name: Note}]}
    - {name: Normal, children: [{name: R4, TargetDummy: {}}, {name: R5, TargetDummy: {}}]}
    - {name: Hard, children: [{name: R6, TargetDummy: {}}]}
)";

// The farm lies 80 units from the tank, far outside its collider of radius 2, so the destination
// is not reached until a test moves the tank. The body is kinematic and stays where it is put.
constexpr const char* Player = R"(
- {name: Tank, tag: Player, layer: Player, Body: {Kinematic: true}, SphereCollider: {Radius: 2}}
- {name: Farm, position: [80, 0, 0]}
)";

}

TEST_F(MissionTest, ObjectivesRunOneByOneToVictoryWithEveryConditionKind) {
    // The time limit of 600 seconds is far longer than the test runs, so only the kills can decide
    // the first objective.
    Build(std::string(Raiders) + Player + R"(
- {name: Spawner, active: false}
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 3},
                                 {ConditionType: TimeLimit, TimeLimit: 600}]
      - ObjectiveConditionData: [{ConditionType: ReachDestination, Destination: Farm}]
      - ObjectiveConditionData: [{ConditionType: EnableObjects, EnableObjects: [Spawner], ObjectiveDescriptionKey: HOLD}]
)");
    RunFrames();
    auto& mission = *GetWorld().Find<Mission>();
    EXPECT_EQ(log.begins, 1);
    EXPECT_EQ(log.newObjectives, 1);
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 0);

    Kill("R1");
    Kill("R2");
    RunFrames();
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 0);
    // No frame runs between this kill and the check, so the kill event itself must move the
    // mission on.
    Kill("R3");
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 1) << "the third of three kills decides";
    EXPECT_EQ(log.objectivesComplete, 1);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("OBJECTIVE 1 COMPLETE")));

    // Unlike a kill, an arrival is noticed only while frames run, so the test waits up to a second
    // for it.
    GetWorld().FindByName("Tank")->GetTransform().SetPosition({80, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() == 2; }, 1));
    EXPECT_TRUE(GetWorld().FindByName("Spawner")->IsActive()) << "the third objective switches the spawner on";

    // Switching the spawner on does not fulfil an EnableObjects condition; this event does. It
    // meets the last condition, and the mission is won within the call.
    MissionEvents::ClearEnableGameObjectsCondition();
    EXPECT_EQ(log.completes, 1);
    EXPECT_EQ(log.fails, 0);
    EXPECT_EQ(log.objectivesComplete, 2) << "the last objective announces the mission instead";
    // The index ends one past the last objective: three objectives have the indices 0 to 2.
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 3);
    EXPECT_FALSE(mission.IsActive());

    EventManager::PlayerKilled();
    EXPECT_EQ(log.fails, 0) << "a won mission cannot be lost";
}

TEST_F(MissionTest, AConditionThatIsMetAsItBeginsStillDecidesItsObjective) {
    // The mission starts inactive, so that a target can die before any of its conditions begins.
    Build(std::string(Raiders) + R"(
- name: Mission
  active: false
  Mission:
    Data: Missions/Test
    GlobalConditions: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 2}]
    Objectives:
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 1}]
      - ObjectiveConditionData: [{ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 5, SuccessOnZero: true}]
)");
    // This one kill meets the first objective as it begins, so two objectives have been announced
    // after the first frames. It also counts towards the global condition, which then needs only
    // R2.
    Kill("R1");
    // The search has to include inactive objects, or the mission would not be found before it is
    // switched on.
    GetWorld().Find<Mission>(Search::IncludeInactive)->GetOwner().SetActive(true);
    RunFrames();
    auto& mission = *GetWorld().Find<Mission>();
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 1) << "a kill made before the mission began counts";
    EXPECT_EQ(log.newObjectives, 2);

    Kill("R2");
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 2);
    // Runs a little past the 5 seconds, so that frame rounding cannot leave the clock just short
    // of zero. SuccessOnZero turns its end into a win.
    RunSeconds(5.1);
    EXPECT_EQ(log.completes, 1);
}

TEST_F(MissionTest, AGlobalConditionMetBeforeItsFirstLinkDecidesAtOnce) {
    Build(std::string(Raiders) + R"(
- name: Mission
  Mission:
    Data: Missions/Test
    GlobalConditions: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 2}]
    Objectives:
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 1, SuccessOnZero: true}]
      - ObjectiveConditionData: [{ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
)");
    RunFrames();
    // Both kills fall into the first objective, which has no link to the global condition. They
    // change nothing visible until the second objective begins and finds the count of 2 already
    // met.
    Kill("R1");
    Kill("R2");
    RunSeconds(1.1);
    EXPECT_EQ(log.completes, 1) << "the kills before the link are taken when it begins";
    EXPECT_EQ(log.newObjectives, 2);
}

TEST_F(MissionTest, TimeLimitsDecideEitherWayAndAGlobalOneKeepsCounting) {
    Build(std::string(Raiders) + R"(
- name: Mission
  Mission:
    Data: Missions/Test
    GlobalConditions: [{ConditionType: TimeLimit, TimeLimit: 120}]
    Objectives:
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 10, SuccessOnZero: true},
                                 {ConditionType: TimeLimit, TimeLimit: 30, SuccessOnZero: true},
                                 {ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 3},
                                 {ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
)");
    RunFrames();
    auto& mission = *GetWorld().Find<Mission>();
    const auto& first = *mission.CurrentMissionObjective();
    // The pointers are kept past the end of the objective, so that the stopped clock can still be
    // read. The indices follow the order of the conditions in the YAML.
    auto* shortClock = dynamic_cast<TimeLimitCondition*>(first.objectiveConditions()[0].get());
    auto* longClock = dynamic_cast<TimeLimitCondition*>(first.objectiveConditions()[1].get());
    ASSERT_TRUE(shortClock && longClock);

    RunSeconds(10);
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 1) << "the shorter clock succeeds the objective";
    EXPECT_TRUE(longClock->Complete()) << "and the longer one is stopped then";
    // A second passes and the value must be exactly the same, which shows that the clock of a
    // finished objective is no longer updated.
    const float left = longClock->RemainingTime();
    RunSeconds(1);
    EXPECT_EQ(longClock->RemainingTime(), left);

    auto* global = dynamic_cast<TimeLimitCondition*>(mission.GlobalObjective()->At(0).get());
    ASSERT_TRUE(global);
    // The global clock started at 120 and has run through both objectives: 120 - 10 - 1 = 109.
    EXPECT_NEAR(global->RemainingTime(), 109, 0.1) << "the second objective sees the time the first one left";
    // 110 seconds are more than the 109 left. This clock has no SuccessOnZero, so running out
    // fails the mission although the raiders are still alive to be hunted.
    RunSeconds(110);
    EXPECT_EQ(log.fails, 1);
    EXPECT_EQ(log.completes, 0);
}

TEST_F(MissionTest, TheClockOnTheHudShowsMinutesAndSecondsAndTurnsRedAtTheEnd) {
    // The condition is driven by hand here, without a mission. Fractions of a second are cut off:
    // 75.9 shows as 01:15, and 75.9 - 61.4 = 14.5 shows as 00:14.
    TimeLimitCondition clock(75.9f, false);
    clock.Begin();
    EXPECT_EQ(clock.GetSuffix(), std::vector<std::string>{" <color=orange>01:15</color>"});
    clock.UpdateCondition(61.4f);
    EXPECT_EQ(clock.GetSuffix(), std::vector<std::string>{" <color=red>00:14</color>"});
    // 3725 seconds are one hour, two minutes and five seconds. The text has no hours, so the
    // minutes start again and it reads 02:05.
    TimeLimitCondition hour(3725, false);
    hour.Begin();
    EXPECT_EQ(hour.GetSuffix(), std::vector<std::string>{" <color=orange>02:05</color>"});
}

TEST_F(MissionTest, HarderBattlesFieldMoreTargetsAndAskMoreKillsInObjectivesOnly) {
    // Set before the world is built, because the target group picks its sets by difficulty when it
    // starts.
    SetDifficulty(2);
    Build(std::string(Raiders) + R"(
- name: Mission
  Mission:
    Data: Missions/Test
    GlobalConditions: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 5}]
    Objectives:
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 3}]
      - ObjectiveConditionData: [{ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
)");
    RunFrames();
    const auto& group = *GetWorld().Find<MissionDestructibles>();
    // All three sets count at this difficulty: 3 + 2 + 1 = 6. "Note" has no health component and
    // is left out.
    EXPECT_EQ(group.DestructibleItems().size(), 6u);
    EXPECT_TRUE(GetWorld().FindByName("Note")) << "a child that cannot be destroyed is no target";
    EXPECT_EQ(group.DestructibleItems().front()->GetOwner().Name(), "R3") << "members are taken from the last";

    auto& mission = *GetWorld().Find<Mission>();
    for (const char* name : {"R1", "R2", "R3"})
        Kill(name);
    // The product 4.5 is cut down to 4, so three kills are not enough and the fourth decides.
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 0) << "3 x 1.5 needs 4";
    Kill("R4");
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 1);
    // The global condition has counted since the start, so R5 is its fifth kill even though the
    // objective linked to it has only just begun.
    Kill("R5");
    EXPECT_EQ(log.completes, 1) << "the global count of 5 is not scaled";
}

TEST_F(MissionTest, TheMediumDifficultyPlaysTheFirstTwoSets) {
    SetDifficulty(1);
    Build(Raiders);
    const auto& group = *GetWorld().Find<MissionDestructibles>();
    EXPECT_EQ(group.DestructibleItems().size(), 5u);
    // Checks each set's own flag, so the state of the parents does not influence the result.
    EXPECT_FALSE(group.GetOwner().FindChild("Hard")->IsActiveSelf());
    EXPECT_TRUE(group.GetOwner().FindChild("Normal")->IsActiveSelf());
}

TEST_F(MissionTest, ProtectedTargetsFailWhenTooFewSurviveAndSucceedWhenEnoughArrive) {
    Build(R"(
- name: Trucks
  ConvoyObjective: {}
  children:
    - {name: Easy, children: [{name: T1, TargetDummy: {ally: true}, layer: Ally, Body: {Kinematic: true}, SphereCollider: {Radius: 1}},
                              {name: T2, TargetDummy: {ally: true}, layer: Ally, Body: {Kinematic: true}, SphereCollider: {Radius: 1}},
                              {name: T3, TargetDummy: {ally: true}, layer: Ally, Body: {Kinematic: true}, SphereCollider: {Radius: 1}},
                              {name: T4, TargetDummy: {ally: true}, layer: Ally, Body: {Kinematic: true}, SphereCollider: {Radius: 1}}]}
    - {name: Normal}
    - {name: Hard}
    - {name: Depot, layer: VehicleTrigger, position: [0, 0, 200], TriggerObject: {}, SphereCollider: {Radius: 10}}
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: ProtectTargets, Destructibles: [Trucks], RequiredTargets: 3}]
      - ObjectiveConditionData: [{ConditionType: ProtectTargets, Destructibles: [Trucks], RequiredTargets: 2}]
)");
    // Puts the trucks at z = 100, clear of the depot, whose sphere spans z = 190 to 210, so that
    // no arrival is counted before the mission begins.
    for (const char* name : {"T1", "T2", "T3", "T4"})
        GetWorld().FindByName(name)->GetTransform().SetPosition({0, 0, 100});
    RunFrames();
    auto& mission = *GetWorld().Find<Mission>();
    // A few frames after each move let the trigger report the arrival. Two trucks are one short of
    // the three required.
    for (const char* name : {"T1", "T2"}) {
        GetWorld().FindByName(name)->GetTransform().SetPosition({0, 0, 200});
        RunFrames(3);
    }
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 0);
    GetWorld().FindByName("T3")->GetTransform().SetPosition({0, 0, 200});
    ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() == 1; }, 1)) << "the third truck home succeeds";

    // The second objective needs two survivors. Killing T4 leaves three and T1 leaves two, which
    // is still enough; T2 leaves one and fails it.
    Kill("T4");
    EXPECT_EQ(log.fails, 0);
    Kill("T1");
    Kill("T2");
    EXPECT_EQ(log.fails, 1) << "one of four left alive is too few";
}

TEST_F(MissionTest, TooManyTargetsReachingTheirGoalFailTheHunt) {
    Build(R"(
- name: Convoy
  ConvoyObjective: {}
  children:
    - {name: Easy, children: [{name: C1, TargetDummy: {}, layer: Enemy, Body: {Kinematic: true}, SphereCollider: {Radius: 1}},
                              {name: C2, TargetDummy: {}, layer: Enemy, Body: {Kinematic: true}, SphereCollider: {Radius: 1}},
                              {name: C3, TargetDummy: {}, layer: Enemy, Body: {Kinematic: true}, SphereCollider: {Radius: 1}}]}
    - {name: Normal}
    - {name: Hard}
    - {name: Port, layer: VehicleTrigger, position: [0, 0, 200], TriggerObject: {}, SphereCollider: {Radius: 10}}
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Convoy], RequiredTargets: 2}]
)");
    for (const char* name : {"C1", "C2", "C3"})
        GetWorld().FindByName(name)->GetTransform().SetPosition({0, 0, 100});
    RunFrames();
    // One of the two required kills is made. Once C1 and C2 are both in port, no target is left
    // for the second, so the objective can no longer be met.
    Kill("C3");
    for (const char* name : {"C1", "C2"}) {
        GetWorld().FindByName(name)->GetTransform().SetPosition({0, 0, 200});
        RunFrames(3);
    }
    EXPECT_EQ(log.fails, 1);
}

TEST_F(MissionTest, AnOutsideCompletionWinsEveryRemainingObjective) {
    Build(std::string(Raiders) + R"(
- name: Mission
  Mission:
    Data: Missions/Test
    Objectives:
      - ObjectiveConditionData: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 3}]
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 60}]
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 60}]
      - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 60}]
)");
    RunFrames();
    MissionEvents::ExternalCompleteMission();
    // All four objectives begin in turn, but only three are announced as complete, because the
    // last one announces the mission's victory.
    EXPECT_EQ(log.objectivesComplete, 3);
    EXPECT_EQ(log.newObjectives, 4);
    EXPECT_EQ(log.completes, 1);
    Kill("R1");
    // Longer than the 60-second limits, so a clock still running from a passed objective would
    // report a failure here.
    RunSeconds(61);
    EXPECT_EQ(log.fails, 0) << "the objectives that were passed over are stopped";
}

TEST_F(MissionTest, TheMissionFailsWhenThePlayerDiesOrFromOutsideAndSaysSoAgain) {
    Build(
        R"({name: Mission, Mission: {Data: Missions/Test, Objectives: [{ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 60}]}]}})");
    RunFrames();
    MissionEvents::ExternalFailMission();
    EXPECT_EQ(log.fails, 1);
    // A lost mission still answers the player's death and announces the failure a second time,
    // whereas a won one ignores it.
    EventManager::PlayerKilled();
    EXPECT_EQ(log.fails, 2);
    // Outlasts the 60-second limit, which would raise a third failure if the mission were still
    // updating its conditions.
    RunSeconds(61);
    EXPECT_EQ(log.fails, 2) << "a failed mission is no longer updated";
}

TEST_F(MissionTest, ADestroyedMissionLeavesNoConditionListening) {
    Build(std::string(Raiders) + R"(
- name: Mission
  Mission:
    Data: Missions/Test
    GlobalConditions: [{ConditionType: DestroyTargets, Destructibles: [Raiders], RequiredTargets: 1}]
    Objectives:
      - ObjectiveConditionData: [{ConditionType: EnableObjects}, {ConditionType: SubscribeToGlobal, GlobalIndex: 0}]
)");
    RunFrames();
    GetWorld().Find<Mission>()->GetOwner().Destroy();
    // Lets the destruction take effect before the events below are raised.
    RunFrames();
    // Had the conditions kept listening, this kill would meet the global one and the event after
    // it the EnableObjects one, and the log would show a completion.
    Kill("R1");
    MissionEvents::ClearEnableGameObjectsCondition();
    RunFrames();
    EXPECT_EQ(log.completes, 0);
    EXPECT_EQ(log.fails, 0);
    EXPECT_EQ(log.objectivesComplete, 0);
}

TEST_F(MissionTest, TheDifficultyModifierFollowsTheTableAndThePlayersVehicle) {
    // The entries of DifficultyModifiers are picked by difficulty, the first for 0 and the second
    // for 1. Two different titles are given to show that SubTitle is the one announced.
    AddContent("assets/Missions/TestMission.yaml", R"(
type: MissionDataObject
SubTitle: THE FORD
Title: UNUSED
DifficultyModifiers:
  - {BaseDifficultyModifier: 0.2, TargetShip: 3, IncreasePerLowerShip: 0.1, IncreasePerHigherShip: 0.15}
  - {BaseDifficultyModifier: -0.9, TargetShip: 0}
)");
    Build(
        R"({name: Mission, Mission: {Data: Missions/TestMission, Objectives: [{ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 9}]}]}})");
    RunFrames();
    EXPECT_EQ(log.titles, std::vector<std::string>{"THE FORD"});
    // Worked out as 1 + 0.2 + 3 x 0.1 = 1.5, with IncreasePerLowerShip counted once for each step
    // below the target.
    EXPECT_FLOAT_EQ(EventManager::RequestDifficulty(), 1.5f) << "vehicle 0 is three below the target";
    SetDifficulty(1);
    // 1 - 0.9 would give 0.1, but the result does not go below 0.5. The vehicle matches target 0,
    // so no steps are added. The change of difficulty takes effect without a rebuild.
    EXPECT_FLOAT_EQ(EventManager::RequestDifficulty(), 0.5f);
    SetDifficulty(2);
    EXPECT_FLOAT_EQ(EventManager::RequestDifficulty(), 1.0f) << "no entry for Veteran";
}

TEST_F(MissionTest, ASpecialMissionRegistersAndAnnouncesItsOwnKind) {
    std::vector<std::string> special;
    // Subscribed before the world is built, because the mission registers its data as it starts.
    // The fixture's log serves as the listener and itself hears only ordinary missions register.
    MissionEvents::OnRegisterspecialMissionData.Add(
        &log, [&](const MissionData& data) { special.push_back(data.MissionTitle); });
    AddContent("assets/Missions/Raid.yaml", "{type: SpecialMissionDataObject, SubTitle: RAID}");
    Build(
        R"({name: Mission, SpecialMission: {Data: Missions/Raid, Objectives: [{ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 1, SuccessOnZero: true}]}]}})");
    RunSeconds(1.1);
    EXPECT_EQ(special, std::vector<std::string>{"RAID"});
    EXPECT_TRUE(log.titles.empty());
    EXPECT_EQ(log.specialCompletes, 1);
    EXPECT_EQ(log.completes, 0);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("SPECIAL MISSION COMPLETE")));
}
