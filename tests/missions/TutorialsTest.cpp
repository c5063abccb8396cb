/*
 * Drives the tutorial classes by sending the events and key presses that a player would cause. It
 * covers the plain page sequence, the shooting lesson with the special powers it lends, and the
 * help overlay of a menu, which remembers that it has been seen. The account and the saved
 * preferences are shared state, so several checks look at what a lesson or overlay leaves behind
 * there.
 */
#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "missions/hud/Targetting.h"
#include "missions/tutorial/GUIInputController.h"
#include "missions/tutorial/ShootingTutorial.h"
#include "missions/tutorial/TutorialUI.h"
#include "missions/tutorial/UIPageSequence.h"
#include "support/WorldTest.h"

using namespace engine;
using Taldorin::UI::MenuManager;
using Taldorin::UI::UIButton;

namespace {

using TutorialsTest = WorldTest;

// Seven bare objects stand in for the lesson's pages; their names must match the Pages lists in
// the scenes below.
const char* Pages = "[{name: P0}, {name: P1}, {name: P2}, {name: P3}, {name: P4}, {name: P5}, {name: P6}]";

}

TEST_F(TutorialsTest, PagesStepInTurnAndTheFirstCannotBeSkippedTo) {
    UIPageSequence& pages =
        Build<UIPageSequence>(fmt::format("{{name: Lesson, UIPageSequence: {{Pages: [P0, P1, P2]}}, children: {}}}",
                                          "[{name: P0}, {name: P1}, {name: P2}]"));
    EXPECT_TRUE(pages.Pages[0]->IsActive());
    EXPECT_FALSE(pages.Pages[1]->IsActive());
    pages.SkipTo(0);
    EXPECT_EQ(pages.currentIndex, 0);
    // Jumps over page 1, so this also shows that the page left behind is hidden, not just its
    // neighbour.
    pages.SkipTo(2);
    EXPECT_TRUE(pages.Pages[2]->IsActive());
    EXPECT_FALSE(pages.Pages[0]->IsActive());
    pages.Next();
    EXPECT_FALSE(pages.Pages[2]->IsActive());
    // After the last of three pages, index 2, Next moves to 3: one past the end means that the
    // sequence is done, and no page is shown.
    EXPECT_EQ(pages.currentIndex, 3);
}

TEST_F(TutorialsTest, TheShootingLessonLendsPowersAndGivesBackOnlyWhatItTookWithThePickups) {
    Account& account = Account::Instance();
    // The three amounts are told apart later: one power is used, one is empty and so gets lent,
    // and one is never touched. They must be set before Build, as the lesson looks at them when it
    // starts.
    account.SpecialPowerAmounts[SpecialType::Flamethrower] = 3;
    account.SpecialPowerAmounts[SpecialType::Repair] = 0;
    account.SpecialPowerAmounts[SpecialType::Airstrike] = 2;
    Build(fmt::format(R"({{name: Hud, GUIInputController: {{}}, children: [{{name: Status}},
                          {{name: NewControls, children: [{{name: Power-Ups, children: [{{name: Repair}}]}}, {{name: Fire}}]}},
                          {{name: Lesson, ShootingTutorial: {{Pages: [P0, P1, P2, P3, P4, P5, P6]}}, children: {}}}]}})",
                      Pages));
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Repair], 1) << "an empty power is lent";
    EXPECT_TRUE(account.IgnoreSave());
    EXPECT_FALSE(GetWorld().FindByName("Hud")->FindChild("Status")->IsActive());

    // A shot, a target and a kill carry the lesson forward to the point where the power-ups
    // appear, still without Repair.
    EventManager::FireInput();
    EventManager::TargetChanged(GetWorld().FindByName("Hud")->GetTransform());
    EventManager::EnemyKilled(nullptr);
    EXPECT_TRUE(GetWorld().FindByName("Hud/NewControls/Power-Ups")->IsActive());
    EXPECT_FALSE(GetWorld().FindByName("Hud/NewControls/Power-Ups")->FindChild("Repair")->IsActive());

    // Imitates the account after one use, 3 down to 2; the event then makes the lesson put it back
    // to 3.
    account.SpecialPowerAmounts[SpecialType::Flamethrower] = 2;
    EventManager::SpecialUsed(SpecialType::Flamethrower, 1);
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Flamethrower], 3) << "powers cost nothing in the lesson";
    EventManager::Pickup(PickupType::Repair, 1);

    // The lesson is a child of Hud and ends with it, so this is also a player who leaves halfway.
    // Repair had 0, was lent 1 and picked up 1; the loan goes back and 1 stays.
    GetWorld().FindByName("Hud")->Destroy();
    RunFrames();
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Repair], 1) << "none of its own, and the one picked up";
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Flamethrower], 3);
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Airstrike], 2);
    EXPECT_FALSE(account.IgnoreSave());
}

TEST_F(TutorialsTest, AMenuOverlayOpensItselfTheFirstTimeOnlyAndNamesShareTheirMark) {
    // Kept as one text because both overlays must have the same name, on which the seen mark
    // depends.
    const char* overlay = R"({name: Help, active: false,
                             TutorialUI: {Menus: [One, Two], NextButton: Next, PreviousButton: Back,
                                          CancelButtons: [Close]},
                             children: [{name: One, Box: {}}, {name: Two, Box: {}}, {name: Next, Box: {}, UIButton: {}},
                                        {name: Back, Box: {}, UIButton: {}}, {name: Close, Box: {}, UIButton: {}}]})";
    SceneObject& first = Build(overlay);
    first.SetActive(true);
    Taldorin::UI::TutorialUI& help = *first.Find<Taldorin::UI::TutorialUI>();
    EXPECT_TRUE(help.Active());
    // The mark is already set when the overlay opens, not when it is read to the end.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(help.SavedKey()), 1);
    const auto live = [&](const char* arrow) { return first.FindChild(arrow)->Find<UIButton>()->Interactable(); };
    EXPECT_FALSE(live("Back")) << "the first page has none before it";
    help.Next();
    EXPECT_TRUE(live("Back"));
    EXPECT_TRUE(live("Next")) << "the last page's next puts the overlay away";
    help.Next();
    EXPECT_FALSE(help.Active()) << "after the last page it closes";
    EXPECT_FALSE(first.FindChild("One")->IsActive());
    EXPECT_FALSE(first.FindChild("Next")->IsActive()) << "the overlay's arrows go with it";
    EXPECT_FALSE(first.FindChild("Close")->IsActive());
    // An explicit call shows the help again in spite of the mark.
    help.ShowTutorial(true);
    EXPECT_TRUE(first.FindChild("Close")->IsActive());

    SceneObject& second = Build(overlay);
    second.SetActive(true);
    EXPECT_FALSE(second.Find<Taldorin::UI::TutorialUI>()->Active()) << "one of the same name has been seen";
}

TEST_F(TutorialsTest, EscapeClosesAMenusHelpFirstAndThenTheMenu) {
    LoadScene("GUI");
    MenuManager& menus = *MenuManager::Instance();
    RunSeconds(2);
    // Clears whatever the scene opened by itself during the first two seconds, so only Missions is
    // open when Escape is pressed.
    menus.CloseAllMenus(true);
    menus.OpenMenu("Missions", true, true);
    RunSeconds(0.5);
    const auto help = GetWorld().FindByName("Menu/Missions")->Find<Taldorin::UI::TutorialUI>();
    ASSERT_TRUE(help->Active()) << "the campaign's help opens by itself the first time";
    Input& keys = GetWorld().Get<Input>();
    const auto escape = [&] {
        // The key is held for a frame so that the press is noticed, and released so that the next
        // call counts as a new press.
        keys.KeyDown(Key::Escape);
        RunFrames();
        keys.KeyUp(Key::Escape);
        RunSeconds(0.5);
    };
    escape();
    EXPECT_FALSE(help->Active());
    EXPECT_EQ(menus.CurrentMenuName(), "Missions") << "the help goes, its menu stays";
    escape();
    EXPECT_NE(menus.CurrentMenuName(), "Missions");
}

TEST_F(TutorialsTest, WithAutoAimOffTheAimingPageEndsWhenTheCrosshairLocksOn) {
    Account::Instance().SetAutoAim(false);
    Build(fmt::format("{{name: Lesson, ShootingTutorial: {{Pages: [P0, P1, P2, P3, P4, P5, P6]}}, children: {}}}",
                      Pages));
    Targetting& crosshair = Build<Targetting>("{name: Crosshair, Targetting: {UseLockOn: false}}");
    const auto& lesson = *GetWorld().Find<ShootingTutorial>();
    // The shot ends page 0. The page after it waits for a lock, so further frames alone must leave
    // the index at 1.
    EventManager::FireInput();
    RunFrames(2);
    EXPECT_EQ(lesson.currentIndex, 1) << "the crosshair is on nothing yet";

    crosshair.LockAim(crosshair.GetTransform());
    RunFrames(1);
    EXPECT_EQ(lesson.currentIndex, 2);
}
