/*
 * Covers what follows a mission's end: objects switched on victory, the result screen, the choice
 * behind the next-mission button, and aborting to the menu. Small scenes are built from YAML, and
 * results are read from which objects are active, from event counts and from the button's type.
 * FindByName passes over inactive objects here, so an empty result means switched off. The victory
 * test moves in two stages, first the mission's completion and then the end of its animation,
 * which the test reports by hand.
 */
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/MissionTestSupport.h"
#include "missions/ending/AbortMission.h"
#include "missions/ending/GamePlayButtonUI.h"
#include "missions/ending/MissionFinishEvents.h"
#include "missions/screens/MissionFinishUI.h"

using namespace engine;

namespace {

/// A result screen that counts its reckonings.
class CountingFinishUI : public MissionFinishUI {
public:
    int reckonings = 0;

    static void Describe(TypeBuilder<CountingFinishUI>& type) { type.Base<MissionFinishUI>(); }

protected:
    // The base's reckoning is not called, so a test sees how often the screen asks for it without
    // any of its effects.
    void SetEndScreenResult() override { ++reckonings; }
};

}

class EndFlowTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        GetWorld().Types().Add<CountingFinishUI>();
    }
};

TEST_F(EndFlowTest, AWonMissionSwitchesItsObjectsAndFillsItsResultScreenOnce) {
    Build(R"(
- {name: Hud}
- {name: Fireworks}
- {name: Result, active: false, CountingFinishUI: {FailType: Complete}}
- {name: Win, active: false}
- name: Ending
  MissionFinishEvents: {enableOnMissionComplete: [Fireworks], disableOnMissionComplete: [Hud],
                        enableAfterMissionCompleteAnimation: [Result, Win], disableAfterMissionCompleteAnimation: [Fireworks]}
  MissionEndScreenHandler: {WinScreen: Win}
- name: Mission
  Mission: {Data: Missions/Test, Objectives: [{ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 1, SuccessOnZero: true}]}]}
)");
    EXPECT_FALSE(GetWorld().FindByName("Fireworks")) << "what shows the victory waits for it";
    RunSeconds(1.1);
    ASSERT_EQ(log.completes, 1);
    EXPECT_FALSE(GetWorld().FindByName("Hud"));
    EXPECT_TRUE(GetWorld().FindByName("Fireworks"));

    int progress = 0;
    // Subscribed only after the mission has completed, so the count covers just what is raised
    // from the end of the animation on.
    EventManager::OnMissionComplete.Add(&log, [&] { ++progress; });
    GetWorld().Find<MissionFinishEvents>()->MissionCompleteAnimationFinished();
    auto result = GetWorld().Find<CountingFinishUI>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reckonings, 1);
    EXPECT_EQ(result->ShownMission()->MissionTitle, "TEST");
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(GetWorld().FindByName("Win"));
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0) << "the result screen stops time";
}

TEST_F(EndFlowTest, TheNextMissionButtonEndsOnlyTheLastMissionOfItsOwnKind) {
    auto& loader = LoadInScenes::Instance();
    struct Case {
        bool special;
        int mission;
        int specialMission;
        GamePlayButtonUI::ButtonType expected;
    };
    using Type = GamePlayButtonUI::ButtonType;
    // The cases cross the two indices: 39 is the last ordinary mission and 4 the last special one.
    // With special set, 39 and 1 still give NextMission, because the special index decides there.
    for (const Case& each : {Case{false, 39, 0, Type::CompletedDifficulty}, Case{true, 39, 1, Type::NextMission},
                             Case{true, 3, 4, Type::CompletedDifficulty}, Case{false, 3, 4, Type::NextMission}}) {
        loader.isSpecialMission = each.special;
        loader.SetCurrentMission(each.mission);
        loader.SetCurrentSpecialMission(each.specialMission);
        // The type is compared right after the build, with no frame between, so the loader has to
        // be set before it.
        auto& button = Build<GamePlayButtonUI>("{UIButton: {}, GamePlayButtonUI: {Type: NextMission}}");
        EXPECT_EQ(button.Type, each.expected) << each.special << " " << each.mission << " " << each.specialMission;
    }
}

TEST_F(EndFlowTest, AbortingRunsTheAbortReactionsAndLoadsTheMenu) {
    // Flag makes the OnAbort reaction visible: it starts active and the reaction switches it off.
    Build(
        R"({name: Pause, AbortMission: {}, MissionEndStatusEvent: {OnAbort: {on: Flag, call: SetActive, with: false}}, children: [{name: Flag}]})");
    int menus = 0;
    EventManager::OnLoadMenu.Add(&log, [&] { ++menus; });
    GetWorld().Find<AbortMission>()->OnAbortButton();
    EXPECT_FALSE(GetWorld().FindByName("Flag"));
    EXPECT_EQ(menus, 1);
}
