/*
 * Feeds won missions to the progress keeper and checks which levels, special missions and
 * difficulties they unlock. A win is set up in LoadInScenes and then announced through
 * EventManager, so the mission state must be complete before the event goes out. Saved values live
 * in the preferences, which the restart and clamping tests use to carry state into a newly built
 * manager.
 */
#include "flow/progress/LevelManager.h"
#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/storage/Preferences.h"
#include "flow/loading/LoadInScenes.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class LevelManagerTest : public WorldTest {
protected:
    // Builds the manager only when there is no instance. Call it before the first win, so that
    // something is there to record it, but after writing any saved values it is meant to load.
    LevelManager& Progress() {
        if (!LevelManager::Instance) {
            Build("{name: Progress, LevelManager: {}}");
            RunFrames();
        }
        return *LevelManager::Instance;
    }

    // MissionComplete carries no arguments, so mission, campaign, kind and difficulty are all set
    // beforehand.
    void Win(int mission, DifficultyType difficulty) {
        LoadInScenes& battle = LoadInScenes::Instance();
        battle.SetCurrentMission(mission);
        battle.SetCurrentCampaign(LoadInScenes::GetCampaign(mission));
        battle.isSpecialMission = false;
        battle.Difficulty = static_cast<int>(difficulty);
        EventManager::MissionComplete();
    }

    void WinSpecial(int mission) {
        LoadInScenes& battle = LoadInScenes::Instance();
        battle.SetCurrentSpecialMission(mission);
        battle.isSpecialMission = true;
        battle.Difficulty = 0;
        EventManager::MissionComplete();
    }
};

}

TEST_F(LevelManagerTest, AWinOpensTheNextLevelOnceAndIsKeptAcrossARestart) {
    Progress();
    Win(1, DifficultyType::Normal);
    EXPECT_EQ(Progress().UnlockedLevels(), 2);
    EXPECT_TRUE(Progress().DidJustComplete());

    Win(1, DifficultyType::Normal);
    EXPECT_EQ(Progress().UnlockedLevels(), 2);
    EXPECT_FALSE(Progress().DidJustComplete()) << "a replay is no first win";
    EXPECT_TRUE(LevelManager::IsLevelCompleted(1, 0));
    // Two wins give 2: the replay counts here although it unlocks nothing.
    EXPECT_EQ(GetWorld().Get<Preferences>().GetInt("AskToRate"), 2);

    // Written out before the restart, so that the new manager can load it.
    GetWorld().Get<Preferences>().Flush();
    Restart();
    EXPECT_EQ(Progress().UnlockedLevels(), 2);
}

TEST_F(LevelManagerTest, TheLastLevelOfACampaignOpensHarderDifficultiesAndAnEasierWinKeepsThem) {
    Progress();
    // Mission 3 closes campaign 1, so a Normal win raises levels 1 to 3 from 0 to 1.
    Win(3, DifficultyType::Normal);
    for (int level : {1, 2, 3})
        EXPECT_EQ(Progress().GetDifficultyUnlocked(level), 1) << "level " << level;
    // Veteran raises the value to 3 and the later Normal win must not pull it back to 1. Level 4
    // belongs to campaign 2 and stays at 0.
    Win(3, DifficultyType::Veteran);
    Win(3, DifficultyType::Normal);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(2), 3);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(4), 0);
}

TEST_F(LevelManagerTest, AnUnlockByVideoTakesHardThenVeteran) {
    Progress();
    LoadInScenes::Instance().SetCurrentCampaign(2);
    // The first unlock goes from 0 to 1 and the second straight to 3, never stopping at 2.
    Progress().UnlockedMissionDifficulty(5);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(5), 1);
    Progress().UnlockedMissionDifficulty(5);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(5), 3);

    // Level 39 stands twice in its campaign's list, so one unlock opens both.
    LoadInScenes::Instance().SetCurrentCampaign(7);
    Progress().UnlockedMissionDifficulty(39);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(39), 3);
}

TEST_F(LevelManagerTest, ASpecialWinOpensOnlyTheNextSpecialMissionAndCountsAsAFirstWin) {
    Progress();
    WinSpecial(1);
    EXPECT_EQ(Progress().UnlockedSpecialMissions(), 2);
    EXPECT_TRUE(Progress().DidJustComplete());
    WinSpecial(1);
    EXPECT_EQ(Progress().UnlockedSpecialMissions(), 2) << "a replay opens nothing";
    EXPECT_FALSE(Progress().DidJustComplete());
    EXPECT_EQ(Progress().GetDifficultyUnlocked(1), 0) << "a special win opens no campaign difficulty";
}

TEST_F(LevelManagerTest, SavedProgressBeyondTheMissionsThatExistIsClamped) {
    // These go in before Progress() builds the manager, which then has to cope with them: 4000
    // becomes the last level, -7 becomes 1, and the unreadable text counts as no difficulty
    // unlocked.
    SecurePlayerPrefs::SetInt("completedLevel", 4000);
    SecurePlayerPrefs::SetInt("completedSpecialMission", -7);
    GetWorld().Get<Preferences>().SetString("DifficultyUnlocked", "<rubbish");
    EXPECT_EQ(Progress().UnlockedLevels(), LevelManager::LastLevelIndex);
    EXPECT_EQ(Progress().UnlockedSpecialMissions(), 1);
    EXPECT_EQ(Progress().GetDifficultyUnlocked(3), 0);
}
