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

void DriveTo(World& world, const std::string& place) {
    const Ref<SceneObject> tank = world.FindByTag("Player");
    ASSERT_TRUE(tank);
    tank->GetTransform().SetPosition(world.FindByName(place)->GetTransform().Position() + Vec3(0, 1, 0));
}

}

TEST_F(CampaignContentTest, TheFirstMissionRunsFromTheFarmRoadToVictory) {
    LoadScene("Level_Scene");
    LoadScene("VictoryAnimation");
    LoadScene("Mission1");
    RunFrames(3);
    auto& mission = *GetWorld().Find<Mission>();
    ASSERT_EQ(log.titles, std::vector<std::string>{"FIRST LIGHT AT MILL FARM"});
    ASSERT_EQ(mission.TotalObjectives(), 3);

    DriveTo(GetWorld(), "Crossroads");
    ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() == 1; }, 2));

    const auto& outposts = GetWorld().Find<MissionDestructibles>()->DestructibleItems();
    ASSERT_EQ(outposts.size(), 2u) << "Normal fields the Easy set";
    for (const auto& outpost : outposts)
        outpost->GetOwner().Find<Health>()->TakeDamage(1e6f);
    EXPECT_EQ(mission.CurrentObjectiveIndex(), 2);

    int victories = 0;
    EventManager::OnMissionComplete.Add(&log, [&] { ++victories; });
    DriveTo(GetWorld(), "Farmhouse");
    ASSERT_TRUE(RunUntil([&] { return log.completes == 1; }, 2));
    EXPECT_TRUE(GetWorld().FindByName("Victory")) << "the banner plays";
    ASSERT_TRUE(RunUntil([&] { return victories == 1; }, 5)) << "and moves the battle on as it ends";
}

TEST_F(CampaignContentTest, TheSecondAndThirdMissionsBeginWithEveryPieceInPlace) {
    LoadScene("Level_Scene");
    for (const char* scene : {"Mission2", "Mission3"}) {
        LoadScene(scene);
        RunFrames(2);
        const auto& mission = *GetWorld().Find<Mission>();
        EXPECT_TRUE(mission.IsActive()) << scene;
        EXPECT_GE(mission.TotalObjectives(), 3) << scene;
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
    EXPECT_EQ(EndlessManager::Instance->Timeline().size(), 3u) << "a budget of 3 buys three light tanks";
    RunSeconds(5.1);
    EXPECT_EQ(EndlessManager::Instance->AliveEnemies(), 1);
    const auto enemies = GetWorld().FindAllByTag("Enemy");
    ASSERT_EQ(enemies.size(), 1u);

    int shown = 0;
    EventManager::OnWaveClearAnimationFinished.Add(&log, [&] { ++shown; });
    EventManager::WaveClear(1);
    EXPECT_TRUE(GetWorld().FindByName("Cleared"));
    ASSERT_TRUE(RunUntil([&] { return shown == 1; }, 5));
    EXPECT_FALSE(GetWorld().FindByName("Cleared"));
}
