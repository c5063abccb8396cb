/*
 * Drives scene loading from the logo to the menu, into battles, on to the next mission and back,
 * with nearly empty scenes standing in for the real ones. EventManager calls or direct setters
 * choose the mission, LoadInScenes loads the terrain, the common scenes and the mission, and
 * LoadingScreen covers the wait. Loads take several frames, so tests run until a condition holds
 * before they compare the loaded scenes. Time scale and overlay visibility show whether the game
 * is waiting or running.
 */
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Slider.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingScreen.h"
#include "flow/startup/Initialization.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

/// Battles made of empty scenes, so that only the loading is tested.
class SceneFlowTest : public WorldTest {
protected:
    // Each scene holds a single object named after it, such as "GUIRoot". The content has to be
    // registered before anything loads it.
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* scene :
             {"GUI", "Level_Scene", "CampaignBulge", "CampaignBaltics", "Essentials", "VictoryAnimation",
              "DefeatAnimation", "Mission3", "Mission4", "Mission29", "Mission30", "SpecialMission2",
              "EndlessClearAnimation", "EndlessFailAnimation", "Endless"})
            AddContent(fmt::format("scenes/{}.yaml", scene), fmt::format("- {{name: {}Root}}\n", scene));
        Loader();
    }

    // Leaves out the persistent scene and the fixture's own "Test", so the result holds only what
    // the flow loaded.
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const Scene* scene : GetWorld().GetScenes().All())
            if (scene != &GetWorld().GetScenes().Persistent() && scene->Name() != "Test")
                names.push_back(scene->Name());
        return names;
    }

    // The control must be visible, since its rectangle is used unchecked. A frame runs between
    // press and release so that they arrive separately.
    void Tap(const SceneObject& control) {
        const Rect place = *GetWorld().Get<Interface>().VisibleRect(control);
        GetWorld().Get<Input>().FingerDown(1, place.Center());
        RunFrames();
        GetWorld().Get<Input>().FingerUp(1, place.Center());
        RunFrames();
    }

    LoadingScreen& Screen() { return LoadingScreen::Instance(); }
    LoadInScenes& Loader() { return LoadInScenes::Instance(); }
};

}

TEST_F(SceneFlowTest, TheLogoBarFillsThenFollowsTheLoadAndTheMenuTakesOver) {
    AddContent("scenes/Logo.yaml", R"(
- {name: Startup, Initialization: {logoTime: 2, slider: Bar}}
- {name: Canvas, Canvas: {}, Box: {Anchor: Fill}, children: [{name: Bar, Box: {Size: [100, 10]}, Slider: {}}]}
)");
    GetWorld().GetClock().SetScale(30);
    GetWorld().GetScenes().Load("Logo");

    // Half a second a frame: the logo's two seconds fill the bar to 0.6; the load begins on the fifth frame, and once
    // it is in, which is at once here, the bar is full.
    std::vector<float> values;
    // Zero readings and frames without a bar are skipped, so the six values start with the first
    // visible progress: each frame adds 0.6 * 0.5 / 2 = 0.15.
    while (values.size() < 6) {
        RunFrames();
        if (const Ref<SceneObject> bar = GetWorld().FindByName("Bar"); bar && bar->Find<Slider>()->Value() > 0)
            values.push_back(bar->Find<Slider>()->Value());
    }
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.15f, 1e-4f), testing::FloatNear(0.3f, 1e-4f),
                                    testing::FloatNear(0.45f, 1e-4f), testing::FloatNear(0.6f, 1e-4f),
                                    testing::FloatNear(0.6f, 1e-4f), 1));
    ASSERT_TRUE(RunUntil([&] { return GetWorld().GetScenes().IsLoaded("GUI"); }));
    EXPECT_FALSE(GetWorld().GetScenes().IsLoaded("Logo"));
}

TEST_F(SceneFlowTest, ABattleWaitsAtReadyWithTimeStoppedUntilThePlayerStartsIt) {
    Object listener;
    int started = 0;
    // Kept in a variable because the same callback is needed to remove it at the end. The handler
    // list is static, and would otherwise still hold references to this test's locals.
    Callback<void()> count(&listener, [&] { ++started; });
    LoadInScenes::OnDoneHandler.Add(count);

    EventManager::SetMission(3);
    Loader().StartScenes();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame; }));
    // The order matters here: terrain first, then the common scenes, and the mission last.
    EXPECT_THAT(LoadedScenes(),
                ElementsAre("Level_Scene", "Essentials", "VictoryAnimation", "DefeatAnimation", "Mission3"));
    // Everything is loaded, but time stays at 0 until the start button is tapped.
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0);
    EXPECT_EQ(GetWorld().Get<Interface>().ShownText(*Screen().OverLay).find("READY") != std::string::npos, true);

    // The button pops in on real time, although the game's time stands still.
    RunSeconds(1.5);
    Tap(Screen().StartBattle->GetOwner());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
    EXPECT_FALSE(Screen().OverLay->IsActive());
    LoadInScenes::OnDoneHandler.Remove(count);
}

TEST_F(SceneFlowTest, NextMissionKeepsTheTerrainOnlyWhileTheCampaignSharesIt) {
    EventManager::SetMission(3);
    Loader().StartScenes();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame; }));

    // Mission 4 begins campaign 2, which uses the same terrain as campaign 1, so Level_Scene
    // stays. Scenes that stay and scenes that are new may now be in another order, hence the
    // unordered comparison.
    EventManager::LoadNextMission();
    // Being loaded is not enough: the old mission may still be unloading, and would then show up
    // in the list.
    ASSERT_TRUE(
        RunUntil([&] { return GetWorld().GetScenes().IsLoaded("Mission4") && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_EQ(Loader().CurrentCampaign(), 2);
    EXPECT_THAT(LoadedScenes(), UnorderedElementsAreArray(
                                    {"Level_Scene", "Essentials", "VictoryAnimation", "DefeatAnimation", "Mission4"}));

    // Mission 29 crosses from campaign 5 into 6, whose terrain is another scene: CampaignBulge
    // must replace Level_Scene.
    Loader().SetCurrentMission(28);
    EventManager::LoadNextMission();
    ASSERT_TRUE(
        RunUntil([&] { return GetWorld().GetScenes().IsLoaded("Mission29") && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_EQ(Loader().CurrentCampaign(), 6);
    EXPECT_THAT(LoadedScenes(), UnorderedElementsAreArray({"CampaignBulge", "Essentials", "VictoryAnimation",
                                                           "DefeatAnimation", "Mission29"}));

    Loader().SetCurrentMission(30);
    // Going to the menu must drop terrain, common scenes and mission alike, leaving GUI alone.
    EventManager::LoadMenu();
    ASSERT_TRUE(RunUntil([&] { return GetWorld().GetScenes().IsLoaded("GUI") && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_THAT(LoadedScenes(), ElementsAre("GUI"));
    // Gives the overlay time to go away after the load.
    RunSeconds(0.5);
    EXPECT_FALSE(Screen().OverLay->IsActive());
    EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
}

TEST_F(SceneFlowTest, ChoosingACampaignMissionForgetsAnEarlierSpecialOrDailyOne) {
    EventManager::SetSpecialMission(2);
    // Set as well as the special mission, so that the campaign start below has both flags to
    // clear.
    Loader().isDailyMission = true;
    Loader().StartScenesSpecial();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame; }));
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded("SpecialMission2"));

    // A restart briefs and loads the special mission again.
    EventManager::RestartMission();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded("SpecialMission2"));

    // Mission 30 belongs to campaign 6. Were the special flag to survive, this start would load
    // the special mission again.
    Loader().SetCurrentMission(30);
    Loader().StartScenes();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_FALSE(Loader().isSpecialMission);
    EXPECT_FALSE(Loader().isDailyMission);
    EXPECT_EQ(Loader().CurrentCampaign(), 6);
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded("Mission30"));
}

TEST_F(SceneFlowTest, ASpecialMissionIsFoughtOnItsOwnLandWhateverCampaignCameBefore) {
    // Starts on CampaignBulge, so that terrain wrongly carried over to the special mission would
    // be noticed.
    Loader().SetCurrentMission(30);
    Loader().StartScenes();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame && !GetWorld().GetScenes().IsBusy(); }));
    ASSERT_TRUE(GetWorld().GetScenes().IsLoaded("CampaignBulge"));

    // One campaign for each special mission, in order: mission 2 takes the second entry, 5, which
    // is fought on Level_Scene.
    Loader().SpecialMissionCampaigns = {1, 5};
    EventManager::SetSpecialMission(2);
    Loader().StartScenesSpecial();
    ASSERT_TRUE(RunUntil([&] { return Loader().CanStartGame && !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_EQ(Loader().CurrentCampaign(), 5);
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded("Level_Scene"));
    EXPECT_FALSE(GetWorld().GetScenes().IsLoaded("CampaignBulge"));
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded("SpecialMission2"));
}

TEST_F(SceneFlowTest, MissionsBelongToTheirCampaignsAndTerrains) {
    // The pairs sit on both sides of each campaign border, where a shifted limit would show: 10
    // still belongs to campaign 2 and 11 already to 3.
    const std::vector<std::pair<int, int>> campaigns{{3, 1},  {4, 2},  {10, 2}, {11, 3}, {17, 3}, {18, 4},
                                                     {24, 4}, {25, 5}, {28, 5}, {29, 6}, {35, 6}, {36, 7}};
    for (const auto& [mission, campaign] : campaigns)
        EXPECT_EQ(LoadInScenes::GetCampaign(mission), campaign) << "mission " << mission;
    // A campaign's name is that of its terrain scene; campaign 3 has none of its own and gets
    // Level_Scene.
    EXPECT_EQ(LoadInScenes::GetCampaignName(6), "CampaignBulge");
    EXPECT_EQ(LoadInScenes::GetCampaignName(7), "CampaignBaltics");
    EXPECT_EQ(LoadInScenes::GetCampaignName(3), "Level_Scene");
}

TEST_F(SceneFlowTest, AnOwnLoadWithoutAnAdvertIsLetInAfterTheDelay) {
    Screen().Load("GUI");
    // Still inside the delay, so the scene must not be in yet; afterwards it has to arrive within
    // three seconds with no advert to wait for.
    RunSeconds(0.2);
    EXPECT_FALSE(GetWorld().GetScenes().IsLoaded("GUI"));
    ASSERT_TRUE(RunUntil([&] { return GetWorld().GetScenes().IsLoaded("GUI"); }, 3));
}
