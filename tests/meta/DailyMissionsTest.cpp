/*
 * Opens the daily missions panel at a fixed UTC time and checks the end of the day, the rerolls,
 * the shading of won missions, the start of a battle and the recovery from damaged saves. State
 * passes between panels through SecurePlayerPrefs: a test writes keys there and the next Open has
 * to take them up. SetClock also moves the time under a panel that is already open, which follows
 * once a frame runs. A panel is destroyed, and a frame run, before another is opened, because both
 * would carry the same object names.
 */
#include "core/data/MissionDataObject.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/content/Library.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/loading/LoadInScenes.h"
#include "meta/rewards/missions/DailyMissionsHandler.h"
#include "meta/time/ProtectedTime.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// The panel over the first three campaign missions, opened at 15:20 UTC on the 10th of May 2024.
class DailyMissionsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetClock(*Date::Of(2024, 5, 10, 15, 20));
    }

    // Setting the wall clock is not enough: ProtectedTime is told to take the new time at once, so
    // that a panel opened next starts from it.
    void SetClock(Date now) {
        wallClock.SetUtcTicks(now.Ticks());
        Taldorin::TimeTools::ProtectedTime::ForceTimeUpdate();
    }

    // Hint, Done, Won1 and Won2 start switched off, so one that is found on was switched on by the
    // panel. Reroll starts switched on, so the panel has to hide it when no reroll is left.
    DailyMissionsHandler& Open() {
        return Build<DailyMissionsHandler>(R"(
name: Panel
DailyMissionsHandler:
  missions: [Missions/Mission01, Missions/Mission02, Missions/Mission03]
  timers: [Timer]
  refreshText: Hint
  missionsCompletedText: Done
  mission1Deactive: Won1
  mission2Deactive: Won2
  rerollObj: [Reroll]
  rerollCounters: [Count]
  DescriptionComponentsMission1: {Money: Cash1, gold: Gold1}
children:
  - {name: Timer, Label: {}}
  - {name: Count, Label: {}}
  - {name: Cash1, Label: {}}
  - {name: Gold1, Label: {}}
  - {name: Hint, active: false}
  - {name: Done, active: false}
  - {name: Won1, active: false}
  - {name: Won2, active: false}
  - {name: Reroll}
)");
    }

    std::string Text(const std::string& name) { return GetWorld().FindByName(name)->Find<Label>()->Text(); }

    // Reads the object's own switch, whatever its parents are set to.
    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveSelf(); }
};

TEST_F(DailyMissionsTest, TheMissionNumberAndSceneComeFromTheAssetsName) {
    // A leading zero is lost on the way from asset to scene: Mission05 is level 5 and waits for
    // the scene Mission5. Where no number follows, as in MissionX5, there is no level and the name
    // is kept as it is.
    const std::vector<std::tuple<std::string, std::optional<int>, std::string>> cases = {
        {"Mission12", 12, "Mission12"},
        {"Mission05", 5, "Mission5"},
        {"Mission30", 30, "Mission30"},
        {"MissionX5", std::nullopt, "MissionX5"}};
    for (const auto& [name, level, scene] : cases) {
        MissionDataObject mission;
        mission.SetPath("Missions/" + name);
        EXPECT_EQ(DailyMissionsHandler::LevelOf(mission), level) << name;
        EXPECT_EQ(DailyMissionsHandler::AwaitedScene(mission), scene) << name;
    }
}

TEST_F(DailyMissionsTest, TheFirstDayEndsAtTheNextUtcMidnightWithThreeRerollsAndDoubledCash) {
    DailyMissionsHandler& panel = Open();
    // The panel opens at 15:20 on the 10th, so the day ends 8 hours and 40 minutes later, which
    // the timer writes without padding as 8:40:0.
    EXPECT_EQ(panel.End(), *Date::Of(2024, 5, 11));
    EXPECT_EQ(panel.Rerolls(), 3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("dailyMission1Completed"), 0);
    EXPECT_NE(SecurePlayerPrefs::GetInt("dailyMission1Number"), SecurePlayerPrefs::GetInt("dailyMission2Number"));
    RunFrames();
    EXPECT_EQ(Text("Timer"), "8:40:0");
    EXPECT_EQ(Text("Count"), "3");
    int soft = 0;
    int hard = 0;
    // Fills both amounts for difficulty 2. The panel must show twice the cash but the plain amount
    // of gold.
    panel.CurrentMission(1)->GetReward(2, soft, hard);
    panel.SetMission1Difficulty(2);
    EXPECT_EQ(Text("Cash1"), Taldorin::Utility::UtilityFunctions::ConvertToMoney(2 * soft));
    EXPECT_EQ(Text("Gold1"), std::to_string(hard));
}

TEST_F(DailyMissionsTest, AWonMissionIsShadedAndCannotStartUntilMidnightBringsNewOnes) {
    // The first panel only puts a day into the save. The wins are then written into that day, and
    // the second panel finds them as a returning player's would.
    Open().GetOwner().Destroy();
    RunFrames();
    SecurePlayerPrefs::SetInt("dailyMission1Completed", 1);
    SecurePlayerPrefs::SetInt("dailyMission2Completed", 1);
    SecurePlayerPrefs::SetInt("missionRerolls", 0);
    DailyMissionsHandler& panel = Open();
    RunFrames();
    EXPECT_TRUE(Shown(panel.mission1Deactive));
    EXPECT_TRUE(Shown(panel.mission2Deactive));
    EXPECT_TRUE(Shown(panel.missionsCompletedText));
    EXPECT_FALSE(Shown(panel.refreshText));
    EXPECT_FALSE(Shown(panel.rerollObj.at(0)));
    panel.StartMission1();
    // Checked directly after the call, so the refusal must come before the loader is marked.
    EXPECT_FALSE(LoadInScenes::Instance().isDailyMission) << "a won mission waits for the next day";
    // One second past the midnight at which the saved day ends. The open panel has to notice this
    // by itself in the next frame and set its new end to the 12th.
    SetClock(*Date::Of(2024, 5, 11, 0, 0, 1));
    RunFrames();
    EXPECT_FALSE(Shown(panel.mission1Deactive));
    EXPECT_FALSE(Shown(panel.missionsCompletedText));
    EXPECT_TRUE(Shown(panel.rerollObj.at(0)));
    EXPECT_EQ(Text("Count"), "3");
    EXPECT_EQ(panel.End(), *Date::Of(2024, 5, 12));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("dailyMission1Completed"), 0);
}

TEST_F(DailyMissionsTest, StartingAMissionMarksTheBattleAsDailyBeforeItsScenesLoad) {
    DailyMissionsHandler& panel = Open();
    panel.SetMission2Difficulty(1);
    // Noted before the start, to be compared with what the loader was told.
    const std::optional<int> level = DailyMissionsHandler::LevelOf(*panel.CurrentMission(2));
    panel.StartMission2();
    const LoadInScenes& loader = LoadInScenes::Instance();
    // No frame has run since StartMission2, so these values are set within the call, ahead of the
    // loading.
    EXPECT_TRUE(loader.isDailyMission);
    EXPECT_FALSE(loader.isSpecialMission);
    EXPECT_EQ(loader.dailyMissionNumber, 2);
    EXPECT_EQ(loader.CurrentMission(), level);
    EXPECT_EQ(loader.Difficulty, 1);
    // Gives the loading up to 30 seconds. An assertion, because the scene check below means
    // nothing while the load is still going on.
    ASSERT_TRUE(RunUntil([&] { return loader.CanStartGame; }, 30)) << "the loading screen ends once the battle is in";
    // The scene name is built without padding, so level 3 looks for Mission3; the level must
    // exist, which holds for the three missions the panel is given.
    EXPECT_TRUE(GetWorld().GetScenes().IsLoaded(fmt::format("Mission{}", *level)));
}

TEST_F(DailyMissionsTest, ADamagedOrImpossibleSaveIsLoggedAndReplaced) {
    // A day that ends after the next midnight is what a clock set back leaves, which is warned of, not an error.
    struct Case {
        std::string key, value;
        bool error = true;
    };
    // The values fail in different ways: a word, a number too large for a signed 64-bit integer, a
    // day ending on the 14th when the next midnight is the 11th, a mission number beyond the three
    // in the list and a reroll count above 3.
    const std::vector<Case> cases = {{"tomorrow", "soon"},
                                     {"tomorrow", "9999999999999999999"},
                                     {"tomorrow", DailyMissionsHandler::SaveDate(*Date::Of(2024, 5, 14)), false},
                                     {"dailyMission1Number", "7"},
                                     {"missionRerolls", "40"}};
    for (const auto& [key, value, error] : cases) {
        // A good end of day is written first, so each pass damages one key only. The other keys
        // are not reset here, so a later case relies on the panel having replaced the bad value of
        // an earlier one.
        SecurePlayerPrefs::SetString("tomorrow", DailyMissionsHandler::SaveDate(*Date::Of(2024, 5, 11)));
        SecurePlayerPrefs::SetString(key, value);
        // Cleared so that a line found below was logged for this case.
        logLines.clear();
        DailyMissionsHandler& panel = Open();
        EXPECT_EQ(TakeErrors().empty(), !error) << key << "=" << value;
        EXPECT_THAT(logLines, testing::Not(testing::IsEmpty())) << key << "=" << value;
        EXPECT_EQ(panel.End(), *Date::Of(2024, 5, 11)) << key;
        EXPECT_GE(panel.Rerolls(), 0);
        EXPECT_LE(panel.Rerolls(), 3);
        EXPECT_TRUE(panel.CurrentMission(1));
        panel.GetOwner().Destroy();
        RunFrames();
    }
}

}
