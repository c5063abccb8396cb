/*
 * Takes the shipped game from the menu into a battle, through a restart and back, and compares the
 * menu afterwards with a record taken before. SetUp brings the world to a settled menu, Start
 * waits out one load up to running play, and RoundTrip calls it twice, once for the first entry
 * and once for the restart. Each test supplies only the mission's scene and the calls that launch
 * it.
 */
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "flow/account/Account.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingScreen.h"
#include "support/WorldTest.h"

#include <map>

using namespace engine;

namespace {

/// The shipped menu and battles, entered, restarted and left as a player does.
class BattleRoundTripTest : public WorldTest {
protected:
    // The base set-up has to come first, as it is run before the world is used. The extra second
    // lets the menu settle before RoundTrip records it, and a failed wait here keeps the test body
    // from running.
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().GetScenes().Load("GUI");
        ASSERT_TRUE(RunUntil([&] { return InMenu(); }, 30));
        RunSeconds(1);
    }

    // GUI being loaded is not enough: Essentials must also be gone and no load or unload may be
    // under way, or the menu could be taken as reached while the battle is still being cleared.
    bool InMenu() {
        const Scenes& scenes = GetWorld().GetScenes();
        return scenes.IsLoaded("GUI") && !scenes.IsBusy() && !scenes.IsLoaded("Essentials");
    }

    // Leaves out the persistent scene, so that a clean return to the menu can be compared with
    // exactly one name, GUI.
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const Scene* scene : GetWorld().GetScenes().All())
            if (scene->IsLoaded() && scene != &GetWorld().GetScenes().Persistent())
                names.push_back(scene->Name());
        return names;
    }

    /// Every object by its path, with how many there are of it, in the loaded scenes and among those that outlive
    /// them.
    std::map<std::string, int> Objects() {
        std::map<std::string, int> counts;
        GetWorld().Visit(Search::IncludeInactive, [&](SceneObject& object) {
            std::string path = object.Name();
            // Climbs to the root and puts each parent's name in front, so a Wheel under Tank under
            // Yard becomes Yard/Tank/Wheel. Siblings of the same name share one key, which is why
            // a count is kept.
            for (Ref<Transform> up = object.GetTransform().Parent(); up; up = up->Parent())
                path = up->GetOwner().Name() + "/" + path;
            ++counts[path];
            return true;
        });
        return counts;
    }

    /// The clips that play now on the music channel.
    std::vector<std::string> Music() {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : GetWorld().FindAll<AudioSource>())
            if (source->IsPlaying() && source->Clip && source->Output && source->Output->Name() == "Music")
                clips.push_back(source->Clip->Path());
        // Sorted so that two lists compare equal whatever order the sources were found in.
        std::ranges::sort(clips);
        return clips;
    }

    /// Loads the battle behind the loading screen and starts it at READY, as the player's press does.
    void Start(const std::function<void()>& load) {
        load();
        // Waits for the load to begin before waiting for it to end. On a restart the old battle
        // could otherwise meet the second condition before anything had been unloaded.
        ASSERT_TRUE(RunUntil([&] { return GetWorld().GetScenes().IsBusy(); }, 5)) << "the set is loaded anew";
        ASSERT_TRUE(
            RunUntil([&] { return LoadInScenes::Instance().CanStartGame && !GetWorld().GetScenes().IsBusy(); }, 60));
        RunSeconds(0.5);
        // Game time stands still until StartGame() is called, and runs at normal speed after it.
        EXPECT_EQ(GetWorld().GetClock().Scale(), 0);
        RunSeconds(1.5);
        LoadingScreen::Instance().StartGame();
        RunSeconds(2);
        EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
        EXPECT_EQ(GetWorld().FindAllByTag("Player").size(), 1u);
    }

    /// Plays a little of the battle, restarts it, plays it again and goes back to the menu; then the menu is as it
    /// was before.
    void RoundTrip(const std::string& missionScene, const std::function<void()>& load) {
        // Both records must be taken before the first load, as they are the measure for everything
        // checked at the end.
        const auto objectsBefore = Objects();
        const auto musicBefore = Music();

        Start(load);
        EXPECT_TRUE(GetWorld().GetScenes().IsLoaded(missionScene));
        EXPECT_NE(Music(), musicBefore) << "the battle has its music";
        RunSeconds(3);

        // The restart goes through the same steps as the first entry: a new load, a halt at READY
        // and exactly one player.
        Start([] { EventManager::RestartMission(); });
        EXPECT_TRUE(GetWorld().GetScenes().IsLoaded(missionScene));
        EXPECT_EQ(GetWorld().FindAllByTag("Player").size(), 1u) << "the restart leaves no second vehicle";
        RunSeconds(3);

        EventManager::LoadMenu();
        ASSERT_TRUE(RunUntil([&] { return InMenu(); }, 60));
        RunSeconds(2);
        EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"GUI"});
        EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
        EXPECT_EQ(Music(), musicBefore);
        EXPECT_TRUE(GetWorld().FindAllByTag("Player").empty());
        const auto objectsAfter = Objects();
        // Fewer objects than before are accepted, more are not, and a path that was not there
        // before may not appear at all. Two before and three after fails; two before and one after
        // passes.
        for (const auto& [path, count] : objectsAfter)
            EXPECT_LE(count, objectsBefore.contains(path) ? objectsBefore.at(path) : 0) << path << " is left over";
    }
};

}

TEST_F(BattleRoundTripTest, AFarmlandMissionRestartsAndLeavesNothingBehindInTheMenu) {
    RoundTrip("Mission1", [] {
        // The mission is chosen first because StartScenes() takes no argument and so has to find
        // the choice already made.
        LoadInScenes::Instance().SetCurrentMission(1);
        LoadInScenes::Instance().StartScenes();
    });
}

TEST_F(BattleRoundTripTest, AWinterMissionOfTheSixthCampaignRestartsAndLeavesNothingBehindInTheMenu) {
    constexpr int FirstMech = 7;
    // Set before the battle is launched, so that the vehicle is chosen by the time the player is
    // spawned.
    Account::Instance().SetCurrentShipIndex(FirstMech);
    RoundTrip("Mission29", [] {
        LoadInScenes::Instance().SetCurrentMission(29);
        LoadInScenes::Instance().StartScenes();
    });
}

TEST_F(BattleRoundTripTest, ASpecialMissionRestartsAndLeavesNothingBehindInTheMenu) {
    RoundTrip("SpecialMission1", [] {
        // Special missions have their own numbering and their own launch call; 1 here leads to
        // SpecialMission1, not Mission1.
        LoadInScenes::Instance().SetCurrentSpecialMission(1);
        LoadInScenes::Instance().StartScenesSpecial();
    });
}
