/*
 * Plays the content of the first three campaign missions and the opening of the endless run, with
 * the scenes loaded directly instead of through the menu. Tests move the tank or an attacker into
 * place and destroy targets with damage calls, then run frames until the mission's objective index
 * or the log's counts of wins and losses change. Where one test plays a mission twice, the log
 * carries over between the rounds, so later checks allow for what the earlier round added.
 */
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "missions/Mission.h"
#include "missions/MissionTestSupport.h"
#include "missions/endless/EndlessManager.h"
#include "missions/objectives/MissionDestructibles.h"

using namespace engine;

using CampaignContentTest = MissionTest;

namespace {

// Puts the tank at the place in one step, a unit above its position, without crossing the ground
// between. The mission notices only in the frames run afterwards, so callers wait for the
// objective index to change.
void DriveTo(World& world, const std::string& place) {
    const Ref<SceneObject> tank = world.FindByTag("Player");
    ASSERT_TRUE(tank);
    tank->GetTransform().SetPosition(world.FindByName(place)->GetTransform().Position() + Vec3(0, 1, 0));
}

}

TEST_F(CampaignContentTest, TheFirstMissionIsWonAtTheFarmhouseAndLostToTheClock) {
    // The won round comes first, and the count of wins checked in the lost round relies on that
    // order.
    for (const bool inTime : {true, false}) {
        SCOPED_TRACE(inTime ? "in time" : "too late");
        LoadScene("Level_Scene");
        LoadScene("VictoryAnimation");
        LoadScene("Mission1");
        RunFrames(3);
        auto& mission = *GetWorld().Find<Mission>();
        // Looks at the last title only, since the second round adds its own to the same log.
        ASSERT_EQ(log.titles.back(), "FIRST LIGHT AT MILL FARM");
        ASSERT_EQ(mission.TotalObjectives(), 3) << "the crossroads, the orchard gate and the farmhouse";
        EXPECT_FALSE(GetWorld().FindByName("Crossroads")->FindChild("Marker")->IsActive())
            << "the lesson shows the first place's marker once it has taught looking about";

        if (inTime) {
            int victories = 0;
            EventManager::OnMissionComplete.Add(&log, [&] { ++victories; });
            int reached = 0;
            for (const char* place : {"Crossroads", "Orchard", "Farmhouse"}) {
                SCOPED_TRACE(place);
                DriveTo(GetWorld(), place);
                // Asks for one more objective than the places reached so far: 0 must grow to 1 at
                // the crossroads, then 1 to 2 at the orchard. The places therefore have to be
                // visited in the mission's order.
                ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() > reached; }, 2));
                ++reached;
            }
            // Winning happens in two steps: the mission reports completion at once, while
            // OnMissionComplete follows only when the banner has ended.
            ASSERT_TRUE(RunUntil([&] { return log.completes == 1; }, 2));
            EXPECT_TRUE(GetWorld().FindByName("Victory")) << "the banner plays";
            ASSERT_TRUE(RunUntil([&] { return victories == 1; }, 5)) << "and moves the battle on as it ends";
        } else {
            // The limit is read from the mission's global condition, so a change to the content
            // needs no change here. Reaching the crossroads first shows that finishing one leg
            // neither stops the clock nor starts it afresh.
            const float limit = mission.GlobalConditions.at(0).TimeLimit;
            DriveTo(GetWorld(), "Crossroads");
            ASSERT_TRUE(RunUntil([&] { return log.fails == 1; }, limit + 1)) << "the clock runs over every leg";
            EXPECT_EQ(log.completes, 1) << "only the earlier round was won";
        }
        // Unloaded in the reverse of the order they were loaded, so that the next round starts
        // from its own copies.
        for (const char* scene : {"Mission1", "VictoryAnimation", "Level_Scene"})
            GetWorld().GetScenes().Unload(scene);
        // As the next load of a battle does, after the result screen stopped time.
        GetWorld().GetClock().SetScale(1);
        RunFrames(2);
    }
}

TEST_F(CampaignContentTest, TheSecondMissionTakesTheRangeAndIsWonByDestroyingTheTanksInTheWheat) {
    LoadScene("Level_Scene");
    LoadScene("Mission2");
    RunFrames(3);
    const auto& mission = *GetWorld().Find<Mission>();
    ASSERT_EQ(log.titles, std::vector<std::string>{"TANKS IN THE WHEAT"});
    ASSERT_EQ(mission.TotalObjectives(), 4);
    // Finds the group only when called, because it stands in the world only from the start of its
    // stage. Every member takes far more damage than it can bear, and the two frames at the end
    // let the mission move on and bring out the next group. The calls must therefore follow the
    // order of the stages.
    const auto destroy = [&](const char* name, size_t count) {
        const Ref<SceneObject> group = GetWorld().FindByName(name);
        ASSERT_TRUE(group) << name << " stands once its stage begins";
        const auto& members = group->Find<MissionDestructibles>()->DestructibleItems();
        ASSERT_EQ(members.size(), count) << name << ": Normal fields the Easy set";
        for (const auto& member : members)
            member->GetOwner().Find<Health>()->TakeDamage(1e6f);
        RunFrames(2);
    };
    EXPECT_FALSE(GetWorld().FindByName("Lesson")) << "the lesson waits for the range";
    destroy("NearTargets", 3);
    destroy("FarTargets", 3);
    destroy("MovingTarget", 2);
    // Three groups are gone, so the index points at the fourth and last objective. It reaches 4,
    // the number of objectives, when the mission is won.
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 3);
    EXPECT_TRUE(GetWorld().FindByName("Lesson")) << "with the shooting lesson for the tanks";
    destroy("Outposts", 2);
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 4);
    EXPECT_EQ(log.completes, 1);
}

TEST_F(CampaignContentTest, TheBarnIsHeldOutAndClearedOrLostToTheAttackers) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "lost");
        LoadScene("Level_Scene");
        LoadScene("Mission3");
        RunFrames(3);
        auto& mission = *GetWorld().Find<Mission>();
        ASSERT_EQ(log.titles.back(), "THE BARN AT HOLLOW FIELD");
        ASSERT_EQ(mission.TotalObjectives(), 3);
        // The tank that holds the barn outlasts the attackers' fire in this test.
        Health& armour = *GetWorld().FindByTag("Player")->Find<Health>();
        // Set before the tank enters the yard, as its loss would end the battle for a reason this
        // test does not look at.
        armour.SetStartHealth(1e7f);
        DriveTo(GetWorld(), "Yard");
        // Arriving in the yard completes the first objective, and the attackers come only in the
        // second.
        ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() == 1; }, 2));
        ASSERT_TRUE(RunUntil([&] { return !GetWorld().FindAllByTag("Enemy").empty(); }, 30)) << "attackers come";

        if (held) {
            // Each attacker is destroyed as it comes, until help arrives and then until none is left.
            const auto destroyAttackers = [&] {
                for (const Ref<SceneObject>& enemy : GetWorld().FindAllByTag("Enemy"))
                    if (const Ref<Health> health = enemy->Find<Health>(); health && health->IsAlive())
                        health->TakeDamage(1e6f);
            };
            // Clearing the field every second keeps any attacker from holding the yard long enough
            // to take it. The loop stops as soon as the index reaches 2 and gives up after 95
            // rounds.
            for (int second = 0; second < 95 && mission.CurrentObjectiveIndex() < 2; ++second) {
                destroyAttackers();
                RunSeconds(1);
            }
            ASSERT_EQ(mission.CurrentObjectiveIndex(), 2) << "help arrives";
            // Goes on destroying in rounds, up to eight of 1.5 seconds, so that attackers who
            // appear after the first sweep are caught as well.
            for (int round = 0; round < 8 && log.completes == 0; ++round) {
                destroyAttackers();
                RunSeconds(1.5);
            }
            EXPECT_EQ(log.completes, 1) << "once the attackers that are left are destroyed";
            EXPECT_EQ(log.fails, 0);
        } else {
            const Ref<SceneObject> attacker = GetWorld().FindAllByTag("Enemy").front();
            const int before = log.fails;
            ASSERT_TRUE(RunUntil(
                [&] {
                    // Puts the attacker back at every check, since it may move off by itself and
                    // its hold on the yard has to last. The limit of 20 seconds leaves room for
                    // the fifteen it needs.
                    attacker->GetTransform().SetPosition(GetWorld().FindByName("BarnYard")->GetTransform().Position());
                    return log.fails > before;
                },
                20))
                << "an attacker that holds the yard for fifteen seconds takes it";
            // The battle was lost during the defence, so the index stays where it was and does not
            // move on to the clearing stage.
            EXPECT_EQ(mission.CurrentObjectiveIndex(), 1);
        }
        for (const char* scene : {"Mission3", "Level_Scene"})
            GetWorld().GetScenes().Unload(scene);
        RunFrames(2);
    }
}

TEST_F(CampaignContentTest, TheEndlessRunFieldsItsFirstWaveAndTheBannersPlay) {
    LoadScene("CampaignBulge");
    LoadScene("EndlessClearAnimation");
    LoadScene("Endless");
    RunFrames(2);
    ASSERT_TRUE(EndlessManager::Instance);
    EXPECT_EQ(EndlessManager::Instance->Timeline().size(), 2u) << "the first wave is a pair of light tanks";
    RunSeconds(5.1);
    // Two enemies are planned, but after 5.1 seconds just one of them has come out, so the pair
    // arrives one after the other.
    EXPECT_EQ(EndlessManager::Instance->AliveEnemies(), 1);
    const auto enemies = GetWorld().FindAllByTag("Enemy");
    ASSERT_EQ(enemies.size(), 1u);

    int shown = 0;
    EventManager::OnWaveClearAnimationFinished.Add(&log, [&] { ++shown; });
    // Raises the event by hand instead of fighting the wave. The banner must be there at once,
    // without a frame in between, and be gone by the time it reports that it has finished.
    EventManager::WaveClear(1);
    EXPECT_TRUE(GetWorld().FindByName("Cleared"));
    ASSERT_TRUE(RunUntil([&] { return shown == 1; }, 5));
    EXPECT_FALSE(GetWorld().FindByName("Cleared"));
}
