/*
 * Opens the game's menus, briefings, HUD, result panels and lessons one after another and asks the
 * LayoutTest helpers whether anything is clipped and, on many screens, whether buttons are large
 * enough for a thumb. Each case runs once for every look that LayoutTest::Looks() yields, and
 * GetParam() tells it the language and screen size. A layout case loads a scene, brings a panel
 * into its fullest state, lets frames or seconds pass, measures, and usually puts the panel away
 * before the next. The last cases check words instead of boxes: texts must be in the look's
 * language, and each named vehicle needs a term.
 */
#include "core/data/EnemyShipData.h"
#include "core/data/PlayerShipData.h"
#include "core/events/EventManager.h"
#include "core/types/MissionData.h"
#include "engine/content/Library.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"
#include "missions/MissionBriefing.h"
#include "missions/ending/DifficultyFinished.h"
#include "missions/hud/ObjectiveIcon.h"
#include "missions/screens/MissionFinishUI.h"
#include "missions/tutorial/TutorialUI.h"
#include "support/LayoutTest.h"

using namespace engine;
using Taldorin::UI::MenuManager;

namespace {

using ScreensLayoutTest = LayoutTest;

/// The largest figures that a result screen shows.
MissionData RichestMission() {
    MissionData record;
    record.HardReward = {99999, 999};
    // All three rewards hold the same figures, so the widest number is shown whichever difficulty
    // the screen reads.
    record.NormalReward = record.HardReward;
    record.EasyReward = record.HardReward;
    return record;
}

/// Every term that a battle scene names for its objective list: its goals, its groups and what it protects.
void CollectObjectiveTerms(const Node& node, const Terms& terms, std::set<std::string>& found) {
    // The walk ends at a plain value, which is neither list nor map. A list is walked item by item
    // and then leaves at the map check below, as it has no keys to look at.
    if (node.IsList())
        for (const Node& item : node.Items())
            CollectObjectiveTerms(item, terms, found);
    if (!node.IsMap())
        return;
    for (const auto& [key, value] : node.Entries()) {
        const bool named = key == "Description" || key == "ObjectiveDescriptionKey" || key == "LocalisedID";
        // A value counts only if it is text and a known term, because the caller passes each one
        // to Translate. The set keeps a term once, however many battles share it.
        if (named && value.IsText() && terms.Has(value.Text()))
            found.insert(value.Text());
        // Goes down into every value, whatever its key, since the wanted keys may sit at any
        // depth.
        CollectObjectiveTerms(value, terms, found);
    }
}

}

TEST_P(ScreensLayoutTest, TheMissionScreensFitEveryEpisode) {
    LoadScene("GUI");
    ExpectNothingClipped("main menu");
    // Each menu gets half a second to finish opening, so that it is measured in its resting place
    // and not on the way in.
    for (const char* menu : {"Missions", "SpecialMissions", "WrongMechMessage", "Controls"}) {
        MenuManager::Instance()->OpenMenu(menu, true, true);
        RunSeconds(0.5);
        ExpectNothingClipped(menu);
        ExpectThumbSizedButtons(menu);
    }
    MenuManager::Instance()->CloseCurrentMenu(false);
    // The loop above ended on Controls, so Missions has to be opened again before its mission
    // details can be measured.
    MenuManager::Instance()->OpenMenu("Missions", true, true);
    RunSeconds(0.5);
    for (int mission = 1; mission <= 39; ++mission) {
        // The menu stays open while the mission changes beneath it, so every mission is measured
        // in the same panel without 39 openings.
        EventManager::SetMission(mission);
        ExpectNothingClipped(fmt::format("mission {}", mission));
    }
}

TEST_P(ScreensLayoutTest, EveryPageOfEveryMenusHelpFits) {
    LoadScene("GUI");
    // Closed menus are inactive and carry their help with them, so a search of active objects
    // alone would miss them. The count check after it keeps the loop from passing on an empty
    // list.
    const auto helps = GetWorld().FindAll<Taldorin::UI::TutorialUI>(Search::IncludeInactive);
    ASSERT_GE(helps.size(), 2u);
    for (const auto& help : helps) {
        // The help sits on the menu's own object, so that object's name is also the name that
        // OpenMenu takes.
        const std::string menu = help->GetOwner().Name();
        MenuManager::Instance()->OpenMenu(menu, true, true);
        RunSeconds(0.5);
        // Called outright because a help opens by itself only the first time, and its mark may
        // already be set.
        help->ShowTutorial(true);
        // Next is called once for each page, including the last. With two pages the first call
        // turns to page two and the second closes the help, which the check after the loop relies
        // on.
        for (size_t page = 0; page < help->Menus.size(); ++page) {
            RunFrames();
            EXPECT_TRUE(help->Menus[page]->GetOwner().IsActive());
            ExpectNothingClipped(fmt::format("{} help page {}", menu, page + 1));
            ExpectThumbSizedButtons(fmt::format("{} help page {}", menu, page + 1));
            help->Next();
        }
        RunFrames();
        EXPECT_FALSE(help->Active()) << "the last page's next puts the help away";
        MenuManager::Instance()->CloseCurrentMenu(false);
        RunSeconds(0.5);
    }
}

TEST_P(ScreensLayoutTest, EveryBriefingFitsTheLoadingScreen) {
    LoadScene("GUI");
    // The overlay is held by reference for all 44 briefings, 39 of the campaign and 5 special
    // ones, so nothing here may destroy it.
    SceneObject& overlay = *GetWorld().FindByName("LoadingScreen")->FindChild("OverLay");
    for (const bool special : {false, true})
        for (int mission = 1; mission <= (special ? 5 : 39); ++mission) {
            // The flag and the level are both set while the overlay is off, so it wakes with the
            // right briefing. Mission 3 exists in both series, and only the flag tells the two
            // apart.
            LoadInScenes::Instance().isSpecialMission = special;
            MissionBriefing::SetMissionLevel(mission);
            overlay.SetActive(true);
            ExpectNothingClipped(fmt::format("briefing {}{}", special ? "special " : "", mission));
            overlay.SetActive(false);
        }
}

TEST_P(ScreensLayoutTest, TheHudLeavesTheDrivingControlsFree) {
    LoadScene("Essentials");
    SceneObject& hud = *GetWorld().FindByName("Controls/Hud");
    // These bars are switched on together to get the most crowded HUD, which is the hardest case
    // for both clipping and the overlap check below.
    for (const char* bar : {"Boss/Bar", "Convoy/Bar", "NewControls/Boost", "Targetting/TargetHealth"})
        hud.FindChild(bar)->SetActive(true);
    hud.FindChild("Boss/Bar/Word")->Find<Label>()->SetText("ENEMY BOSS: HEAVY TANK");
    EventManager::SetObjectiveTimeLimit(60, 42, Translate("Objectives/Time Limit Objective"));
    RunFrames(2);
    ExpectNothingClipped("HUD");
    ExpectThumbSizedButtons("HUD");
    for (const char* menu : {"Pause", "Controls", "WaveComplete", "EndofEndless", "EmergencyRepair"}) {
        MenuManager::Instance()->OpenMenu(menu, false, true);
        // These menus are given four seconds, against half a second for those of the main menu,
        // before they are measured.
        RunSeconds(4);
        ExpectNothingClipped(menu);
        ExpectThumbSizedButtons(menu);
    }
    MenuManager::Instance()->CloseAllMenus(true);

    // Nothing that the HUD adds may lie over the stick, the fire button or the zoom.
    for (const char* control : {"Joystick", "Fire", "Zoom"}) {
        // The controls are looked up under Controls, beside the Hud object and not inside it, so
        // the walk below does not compare a control with itself.
        const Rect free = Box::Around(*GetWorld().FindByName(std::string("Controls/") + control))->ScreenRect();
        hud.Visit(Search::ActiveOnly, [&](SceneObject& part) {
            const Ref<Box> box = part.Find<Box>();
            // A part without a box or a graphic takes up no visible room, and the markers are left
            // out by their path. Returning true lets the walk go on past a skipped part.
            if (!box || !part.Find<Graphic>() || part.Path().find("Markers") != std::string::npos)
                return true;
            const Rect rect = box->ScreenRect();
            // Two rectangles are apart if they are separated along one axis, whatever the other
            // does. Touching edges count as apart: a part from x 0 to 100 beside a control that
            // starts at 100 passes, while one that reaches 101 needs a gap in y.
            const bool apart = rect.Max().x <= free.min.x || free.Max().x <= rect.min.x || rect.Max().y <= free.min.y ||
                               free.Max().y <= rect.min.y;
            EXPECT_TRUE(apart) << part.Path() << " covers " << control;
            return true;
        });
    }
}

TEST_P(ScreensLayoutTest, EveryObjectiveOfEveryBattleFitsItsLine) {
    LoadScene("Essentials");
    Library& library = GetWorld().GetLibrary();
    const Terms& terms = GetWorld().Get<Terms>();
    // Three terms are put in by hand, so they are measured even if no scene names them. The set
    // drops any that the scenes name as well.
    std::set<std::string> objectives{"Objectives/Destroy Enemies", "Objectives/Protect Targets Objective",
                                     "Objectives/Reach Destination Objective"};
    size_t battles = 0;
    for (const std::string& scene : library.SceneNames())
        if (scene.starts_with("Mission") || scene.starts_with("SpecialMission") || scene == "Endless") {
            ++battles;
            for (const Node& object : *library.FindScene(scene))
                CollectObjectiveTerms(object, terms, objectives);
        }
    // The count is exact: 39 campaign missions, 5 special ones and Endless make 45. Adding or
    // renaming a battle scene means changing it here, and a name that no longer matches the
    // prefixes cannot drop out unnoticed.
    ASSERT_EQ(battles, 45u);
    SceneObject& hud = *GetWorld().FindByName("Controls/Hud");
    SceneObject& list = *hud.FindChild("MissionObjectives");
    // The line is spawned from the template into the real list, so it is measured under the parent
    // it has in battle. One line is reused for every term.
    SceneObject& line = GetWorld().Spawn(*library.FindTemplate("Hud/ObjectiveLine"), list.GetTransform());
    line.SetActive(true);
    const Ref<Label> words = line.Find<Label>();
    for (const std::string& term : objectives) {
        // The largest count that a line shows: Veteran's half again of a dozen targets.
        words->SetText(Translate(term) + " <color=orange>18/18</color>");
        ExpectNothingClipped(term);
        // At a font size of 20 the limit is 50, which leaves room for two lines with some spacing
        // but not for three, which need at least 60.
        EXPECT_LE(Box::Around(line)->Size().y, 2.5f * words->FontSize()) << term << " takes more than two lines";
    }
    // The list keeps left of the bars at the top's middle, which a boss, a convoy or a clock may show beside it.
    const Rect left = Box::Around(list)->ScreenRect();
    // The rightmost edge of the list is compared with the left edge of each bar; meeting exactly
    // is allowed.
    for (const char* bar : {"Status", "Boss", "Convoy", "Targetting/MissionTimeBG"})
        EXPECT_LE(left.Max().x, Box::Around(*hud.FindChild(bar))->ScreenRect().min.x) << "the list runs under " << bar;
}

TEST_P(ScreensLayoutTest, EveryEnemysNameFitsTheBossBarAndTheTargetLabel) {
    LoadScene("Essentials");
    SceneObject& hud = *GetWorld().FindByName("Controls/Hud");
    for (const char* shown : {"Boss/Bar", "Targetting/TargetHealth"})
        hud.FindChild(shown)->SetActive(true);
    const Ref<Label> boss = hud.FindChild("Boss/Bar/Word")->Find<Label>();
    const Ref<Label> target = hud.FindChild("Targetting/TargetHealth/Name")->Find<Label>();
    const auto enemies = GetWorld().GetLibrary().AssetsUnder<EnemyShipData>("Vehicles");
    // Guards against a wrong folder name, which would leave the loop with nothing to check.
    ASSERT_GT(enemies.size(), 10u);
    for (const Ref<EnemyShipData>& enemy : enemies) {
        // The boss bar puts a translated prefix and a space before the name, so it needs more room
        // than the target label. Both labels are filled first, and one check then covers them.
        boss->SetText(Translate("Battle/Enemy Boss") + " " + enemy->DisplayName());
        target->SetText(enemy->DisplayName());
        ExpectNothingClipped(enemy->DisplayName());
    }
}

TEST_P(ScreensLayoutTest, TheResultScreensFitTheirLargestFigures) {
    LoadScene("DefeatAnimation");
    LoadScene("VictoryAnimation");
    // The search includes inactive objects, as the loop switches each screen on itself. Exactly
    // two must turn up, one for victory and one for defeat.
    const auto screens = GetWorld().FindAll<MissionFinishUI>(Search::IncludeInactive);
    ASSERT_EQ(screens.size(), 2u);
    for (const Ref<MissionFinishUI>& screen : screens) {
        const std::string what = screen->FailType == MissionFinishUI::eFailType::Complete ? "victory" : "defeat";
        screen->GetOwner().SetActive(true);
        screen->ShowMissionFinishScreen(RichestMission());
        // The screen needs time to bring in its figures; measuring at once could miss a number
        // that has not reached its full width.
        RunSeconds(8);
        ExpectNothingClipped(what);
        ExpectThumbSizedButtons(what);
        screen->GetOwner().SetActive(false);
    }
    SceneObject& end = GetWorld().Find<DifficultyFinished>()->GetOwner();
    for (const char* screen : {"Campaign", "Special", "Daily"}) {
        SceneObject& panel = *end.FindChild(screen);
        panel.SetActive(true);
        // The two extra lines are shown in turn, never together, and a panel that lacks one skips
        // it. The panel is measured once more afterwards with both put away.
        for (const char* line : {"Panel/Extra/Higher", "Panel/Extra/Highest"})
            if (const Ref<SceneObject> shown = panel.FindChild(line)) {
                shown->SetActive(true);
                ExpectNothingClipped(fmt::format("{} {}", screen, line));
                ExpectThumbSizedButtons(screen);
                shown->SetActive(false);
            }
        ExpectNothingClipped(screen);
        panel.SetActive(false);
    }
}

TEST_P(ScreensLayoutTest, EveryPageOfTheLessonsFitsOverTheHud) {
    LoadScene("Essentials");
    for (const char* lesson : {"Tutorial/Steering", "Tutorial/Shooting"}) {
        // The doubled braces are fmt's escape for single ones, so the text becomes "{name: Lesson,
        // from: Tutorial/Steering}".
        SceneObject& pages = Build(fmt::format("{{name: Lesson, from: {}}}", lesson));
        for (SceneObject* page : pages.Children()) {
            page->SetActive(true);
            ExpectNothingClipped(fmt::format("{} {}", lesson, page->Name()));
            page->SetActive(false);
        }
        pages.Destroy();
        // Lets a frame pass after Destroy, so the old lesson is gone before another is built under
        // the same name.
        RunFrames();
    }
}

TEST_P(ScreensLayoutTest, WordsSetBesideANumberReadInTheScreensLanguage) {
    LoadScene("Essentials");
    Build("{name: Post, position: [0, 0, -200], ObjectiveIcon: {UIIconTemplate: /Hud/Marker}}");
    RunFrames(2);
    const Ref<Label> distance = GetWorld().Find<Taldorin::Hud::ObjectiveIcon>()->CurrentText();
    ASSERT_TRUE(distance);
    // A card's day is its term, a space and the number; a marker's distance the number, a space and its unit; the
    // garage's page count its term, a space, the page and the count; a special gun's times the number, a space and
    // the unit.
    for (const std::string& text : {Translate("Daily Rewards/Day Button") + " 1", distance->Text(),
                                    Translate("Garage/Page") + " 1/2", "10 " + Translate("Garage/Seconds")}) {
        const bool latin = std::ranges::any_of(text, [](char letter) { return std::isalpha(letter) != 0; });
        // The equality works both ways: an English text must hold at least one Latin letter, and a
        // text in another language none. Digits, spaces and the slash in "1/2" do not count.
        EXPECT_EQ(latin, GetParam().language == "en") << '"' << text << '"';
        // An ordinal's mark that waits for a measure word after the number, as in "第 1".
        EXPECT_FALSE(text.starts_with("第")) << '"' << text << '"';
    }
}

namespace {

/// Every active label reads without a word in Latin letters; a lone letter is a sign, as the prize wheel's "5 x".
void ExpectNoEnglishWord(World& world, const std::string& what) {
    world.Visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (const Ref<Label> label = object.Find<Label>()) {
            // The plain text is read because markup such as <color=orange> would itself count as
            // Latin words.
            const std::string shown = label->PlainText();
            // Finds the first place where two letters stand side by side. "5 x" has none, so the
            // search returns the end, which is the result wanted here.
            const auto word = std::ranges::adjacent_find(
                shown, [](char one, char next) { return std::isalpha(one) != 0 && std::isalpha(next) != 0; });
            EXPECT_EQ(word, shown.end()) << what << ": " << object.Path() << " reads \"" << shown << '"';
        }
        return true;
    });
}

}

// Catches a text that content writes out in English where it should name a term.
TEST_P(ScreensLayoutTest, TheMenusAndTheHudSpeakTheScreensLanguage) {
    if (GetParam().language != "zh" || GetParam().screen.x != 1280)
        GTEST_SKIP() << "one Chinese look shows a word left in English, whatever the size";
    LoadScene("GUI");
    RunSeconds(2);
    for (const char* menu :
         {"Main", "Upgrades", "Customise", "Commanders", "Settings", "Achievements", "Missions", "SpecialMissions",
          "Controls", "Shop", "DailyLogin", "DailyCalendar", "PrizeWheel", "DailyMissions", "GemMine"}) {
        MenuManager::Instance()->OpenMenu(menu, true, true);
        RunSeconds(0.5);
        ExpectNoEnglishWord(GetWorld(), menu);
        // Closing each menu before the next one opens keeps its labels out of the next walk, so a
        // leftover word is reported under the right menu.
        MenuManager::Instance()->CloseCurrentMenu(false);
        RunSeconds(0.5);
    }
    LoadScene("Essentials");
    for (const char* menu : {"Pause", "Controls", "WaveComplete", "EndofEndless", "EmergencyRepair"}) {
        MenuManager::Instance()->OpenMenu(menu, false, true);
        RunSeconds(4);
        ExpectNoEnglishWord(GetWorld(), menu);
        MenuManager::Instance()->CloseAllMenus(true);
    }
}

TEST_P(ScreensLayoutTest, EveryVehicleHasItsNameInBothLanguages) {
    Library& library = GetWorld().GetLibrary();
    // Player and enemy vehicles are gathered under their shared base type, so one loop checks both
    // kinds.
    std::vector<Ref<ShipDataObject>> vehicles;
    for (const Ref<PlayerShipData>& vehicle : library.AssetsUnder<PlayerShipData>("Vehicles"))
        vehicles.emplace_back(vehicle);
    for (const Ref<EnemyShipData>& vehicle : library.AssetsUnder<EnemyShipData>("Vehicles"))
        vehicles.emplace_back(vehicle);
    ASSERT_GT(vehicles.size(), 20u);
    const Terms& terms = GetWorld().Get<Terms>();
    for (const Ref<ShipDataObject>& vehicle : vehicles) {
        // A vehicle without a friendly name is passed over, since there is no key to build for it.
        const std::string& name = vehicle->UIFriendlyName;
        if (name.empty())
            continue;
        EXPECT_TRUE(terms.Has("Vehicles/" + name)) << '"' << name << "\" has no term of its own";
        // The name is both the key of the term and the expected English text, so a change to one
        // alone fails here.
        if (GetParam().language == "en") {
            EXPECT_EQ(vehicle->DisplayName(), name);
        }
    }
    const auto panzer = library.FindAsset<PlayerShipData>("Vehicles/Garage/German_PanzerIII");
    ASSERT_TRUE(panzer);
    EXPECT_EQ(panzer->DisplayName(), GetParam().language == "en" ? "Panzer III" : "三号坦克");
}

// Without this line the parameterised cases above would have no looks to run with.
INSTANTIATE_TEST_SUITE_P(Screens, ScreensLayoutTest, LayoutTest::Looks(), LayoutTest::NameOf);
