/*
 * Drives the mission menus and the loading-screen briefing of the "GUI" scene and checks them
 * through label texts, active flags and the state of the loader. Saved progress goes into
 * SecurePlayerPrefs first, then the scene loads, then MenuManager opens a menu and two frames run
 * before anything is read. The ordinary mission tests look objects up by path from the parent of
 * the mission screen, so they depend on the names in the scene. The briefing test opens no menu
 * and switches the loading overlay on and off instead.
 */
#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/groups/UISwitchMenu.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"
#include "flow/progress/LevelManager.h"
#include "missions/MissionBriefing.h"
#include "missions/screens/CanPlayMission.h"
#include "missions/screens/CanPlaySpecialMission.h"
#include "support/WorldTest.h"

using namespace engine;
using Taldorin::UI::MenuManager;

namespace {

/// The menu scene as it ships, on a save with some of the campaign open.
class MissionScreensTest : public WorldTest {
protected:
    // The order matters: the progress is stored before the scene loads and the menu opens, because
    // the screen picks its mission from it at that point.
    void OpenMenu(int unlocked, const std::string& menu = "Missions") {
        SecurePlayerPrefs::SetInt("completedLevel", unlocked);
        LoadScene("GUI");
        MenuManager::Instance()->OpenMenu(menu, true, true);
        RunFrames(2);
    }

    // Compares the exact dynamic type, so an object of a class derived from T is passed over even
    // when the search returns it. Inactive screens are found too. It throws when there is no
    // match, so callers can use the reference without a check.
    template <class T>
    T& Screen() {
        for (const Ref<T>& screen : GetWorld().FindAll<T>(Search::IncludeInactive))
            if (typeid(*screen) == typeid(T))
                return *screen;
        throw std::runtime_error("no mission screen");
    }

    SceneObject& Picker() { return Screen<CanPlayMission>().GetOwner(); }
    Taldorin::UI::UISwitchMenu& Pages() { return *Picker().Find<Taldorin::UI::UISwitchMenu>(); }
    // The path starts at the picker's parent, which is why it can name both "Picker/..." and
    // "Description/...". The path must exist, since the result is dereferenced at once.
    SceneObject& Object(const std::string& path) { return *Picker().Parent()->FindChild(path); }
    std::string Text(const std::string& path) { return Object(path).Find<Label>()->Text(); }
};

}

TEST_F(MissionScreensTest, TheScreenOpensOnTheNewestUnlockedMissionAndItsEpisode) {
    struct Case {
        int unlocked;
        int page;
        bool offersHigherDifficulties;
    };
    // Pages count from zero while the label counts from one: with 29 missions unlocked, page 5 is
    // selected and the label reads "EPISODE 6".
    for (const Case& each : {Case{1, 0, false}, Case{4, 1, true}, Case{29, 5, true}, Case{39, 6, true}}) {
        Restart();
        OpenMenu(each.unlocked);
        EXPECT_EQ(Pages().SelectedIndex(), each.page) << each.unlocked;
        EXPECT_EQ(Screen<CanPlayMission>().SelectedLevel(), each.unlocked);
        EXPECT_EQ(LoadInScenes::Instance().CurrentMission(), each.unlocked) << "the loader heard the choice";
        EXPECT_EQ(Text("Picker/Episode/Number"), fmt::format("EPISODE {}", each.page + 1));
        EXPECT_EQ(Text("Description/Number"), fmt::format("MISSION {}", each.unlocked));
        EXPECT_EQ(Object("Picker/Difficulty/Hard").IsActive(), each.offersHigherDifficulties) << each.unlocked;
        EXPECT_EQ(Object("Picker/Difficulty/Veteran").IsActive(), each.offersHigherDifficulties) << each.unlocked;
    }
}

TEST_F(MissionScreensTest, ALaterEpisodeShowsItsLockedMissionButLeavesTheChoiceOfDifficultyAlone) {
    OpenMenu(20);
    // Index 6 is the seventh episode. With 20 missions unlocked its missions are still locked, yet
    // the screen selects and describes number 36.
    Pages().SetSelection(6);
    EXPECT_EQ(Screen<CanPlayMission>().SelectedLevel(), 36);
    EXPECT_EQ(Text("Description/Number"), "MISSION 36");
    EXPECT_EQ(Text("Description/Title"), "The Last Front");
    Screen<CanPlayMission>().StartMission();
    // Gives a load that was wrongly started a frame to show up in asyncOperators before the list
    // is checked.
    RunFrames();
    EXPECT_TRUE(LoadInScenes::Instance().asyncOperators.empty()) << "a locked mission does not load";
    EXPECT_EQ(LoadInScenes::Instance().CurrentMission(), 36);
}

TEST_F(MissionScreensTest, ADifficultyTheMissionHasNotOpenedFallsToTheHighestOpenOne) {
    // OpenMenu() does not fit here, because the difficulty must be unlocked after the scene has
    // loaded, when LevelManager::Instance is there, but before the menu opens and reads it.
    SecurePlayerPrefs::SetInt("completedLevel", 6);
    LoadScene("GUI");
    LoadInScenes::Instance().SetCurrentCampaign(LoadInScenes::GetCampaign(6));
    LevelManager::Instance->UnlockedMissionDifficulty(6);
    ASSERT_EQ(LevelManager::Instance->GetDifficultyUnlocked(6), 1);
    // Asks for one step more than mission 6 has open, so opening the menu has to lower the
    // loader's value and the toggle together.
    LoadInScenes::Instance().Difficulty = static_cast<int>(DifficultyType::Veteran);
    MenuManager::Instance()->OpenMenu("Missions", true, true);
    RunFrames(2);

    EXPECT_EQ(LoadInScenes::Instance().Difficulty, static_cast<int>(DifficultyType::Hard));
    EXPECT_EQ(Object("Picker/Difficulty").Find<Taldorin::UI::UIToggleGroup>()->SelectedIndex(), 1);
    EXPECT_FALSE(Object("Picker/Difficulty/Hard/Locked").IsActive());
    EXPECT_TRUE(Object("Picker/Difficulty/Veteran/Locked").IsActive());
    EXPECT_EQ(Text("Description/Rewards/Cash/Amount"), "1,500") << "mission 6 pays half as much again at Hard";
}

TEST_F(MissionScreensTest, AMissionWonAtTheChosenDifficultyPaysHalfItsCashAndNoGold) {
    OpenMenu(5);
    EXPECT_EQ(Text("Description/Rewards/Cash/Amount"), "950");
    EXPECT_EQ(Text("Description/Rewards/Gold/Amount"), "3");

    // The loader must point at mission 8 before the win is announced, so that the win is booked
    // for that mission. SetMission() comes last and updates the labels at once, with no frame run
    // in between.
    LoadInScenes::Instance().SetCurrentMission(8);
    LoadInScenes::Instance().SetCurrentCampaign(2);
    EventManager::MissionComplete();
    EventManager::SetMission(8);
    EXPECT_EQ(Text("Description/Rewards/Cash/Amount"), "550") << "1,100 halved";
    EXPECT_EQ(Text("Description/Rewards/Gold/Amount"), "0");
}

TEST_F(MissionScreensTest, AMechMissionAsksForAMechAndLoadsNothing) {
    OpenMenu(30);
    // Ship 2 does not meet what mission 30 asks for, so StartMission() ends in a message menu
    // instead of a load.
    Account::Instance().SetCurrentShipIndex(2);
    Screen<CanPlayMission>().StartMission();
    RunFrames();
    EXPECT_EQ(MenuManager::Instance()->currentMenu()->Id, "WrongMechMessage");
    EXPECT_TRUE(LoadInScenes::Instance().asyncOperators.empty());
}

TEST_F(MissionScreensTest, TheSpecialScreenChoosesSpecialMissionsAtNormal) {
    // Special missions keep their progress under a key of their own, so the ordinary progress of 1
    // passed below does not affect the choice of mission 3.
    SecurePlayerPrefs::SetInt("completedSpecialMission", 3);
    OpenMenu(1, "SpecialMissions");
    CanPlaySpecialMission& screen = Screen<CanPlaySpecialMission>();
    EXPECT_EQ(screen.SelectedLevel(), 3);
    EXPECT_EQ(LoadInScenes::Instance().CurrentSpecialMission(), 3);
    // Object() cannot be used here, as it starts from the CanPlayMission screen, so the paths are
    // taken from the parent of the special screen.
    SceneObject& frame = *screen.GetOwner().Parent();
    EXPECT_EQ(frame.FindChild("Description/Title")->Find<Label>()->Text(), "Operation Anvil");
    EXPECT_FALSE(frame.FindChild("Picker/Difficulty/Hard")->IsActive());
}

TEST_F(MissionScreensTest, TheBriefingNamesTheMissionAndListsItsObjectives) {
    LoadScene("GUI");
    SceneObject& overlay = *GetWorld().FindByName("LoadingScreen")->FindChild("OverLay");
    // The mission number and its kind are set before the overlay is switched on, because the cards
    // are filled and chosen on activation.
    MissionBriefing::SetMissionLevel(3);
    LoadInScenes::Instance().isSpecialMission = false;
    overlay.SetActive(true);
    SceneObject& card = *overlay.FindChild("Briefing/Card");
    EXPECT_TRUE(card.IsActive());
    EXPECT_FALSE(overlay.FindChild("SpecialBriefing/Card")->IsActive());
    EXPECT_EQ(card.FindChild("Name")->Find<Label>()->Text(), "THE BARN AT HOLLOW FIELD");
    EXPECT_EQ(card.FindChild("Objectives/List")->Find<Label>()->Text(),
              "- Take and hold the barn\n- Destroy the attackers\n");

    // The overlay has to go off and on again for the changed loadToMenu flag to take effect.
    overlay.SetActive(false);
    MissionBriefing::loadToMenu = true;
    overlay.SetActive(true);
    EXPECT_FALSE(card.IsActive()) << "the way back to the menu briefs nothing";
}
