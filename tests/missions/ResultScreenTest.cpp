/*
 * Checks what the result screens pay and show after a won or lost battle. The battle's figures and
 * the win are set first, then the result scene is loaded and ShowMissionFinishScreen() starts a
 * payout that takes some seconds. The money arrives in the Account singleton, and a watched video
 * adds more on top.
 */
#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "core/host/HX_RewardManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/progress/LevelManager.h"
#include "missions/screens/GameStats.h"
#include "missions/screens/MissionFinishUI.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A result screen as the end of a battle shows it, after a battle whose figures the test sets.
class ResultScreenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Build("[{name: Progress, LevelManager: {}}, {name: Figures, GameStats: {}}, {name: Videos, HX_RewardManager: "
              "{}}]");
        RunFrames();
        // A multiplier of 1.2 adds a bonus of a fifth: 200 on 1000 cash and 1 on 5 gold.
        Database::Instance().GetTankData(Account::Instance().CurrentShipIndex())->RewardMultiplier = 1.2f;
        record.NormalReward = {1000, 5};
    }

    MissionFinishUI& Screen(const char* scene) {
        LoadScene(scene);
        SceneObject& result = *GetWorld().FindByName("MissionEnd")->FindChild("Result");
        result.SetActive(true);
        return *result.Find<MissionFinishUI>();
    }

    // The loader must hold the mission and difficulty before the win is announced, because the win
    // is recorded for that pair and later decides whether it counts as a replay.
    void Win(int mission, DifficultyType difficulty) {
        LoadInScenes& battle = LoadInScenes::Instance();
        battle.SetCurrentMission(mission);
        battle.Difficulty = static_cast<int>(difficulty);
        EventManager::MissionComplete();
    }

    std::string Total() { return GetWorld().FindByName("Result/Card/Rows/Total/Cash/Amount")->Find<Label>()->Text(); }

    MissionData record;
};

}

TEST_F(ResultScreenTest, AFirstWinPaysRewardBonusAndFiguresOnceAndAReplayHalfTheCash) {
    GameStats::Instance->UnitsDestroyed = 350;
    GameStats::Instance->TotalPickedUpCash = 39.5f;
    GameStats::Instance->TotalPickedUpGold = 2;
    Win(4, DifficultyType::Hard);
    MissionFinishUI& screen = Screen("VictoryAnimation");
    screen.ShowMissionFinishScreen(record);
    // The second call is deliberate: the payout must happen only once.
    screen.ShowMissionFinishScreen(record);
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0) << "the screen stops the battle";
    // The payout finishes although the world clock stands still, so it must not depend on scaled
    // time.
    RunSeconds(6);
    // Reward 1000, bonus 200, drops 39.5 rounded to 40 and 350 for units destroyed make the 1,590
    // shown as the total.
    EXPECT_EQ(Account::Instance().SoftCurrency(), 1000 + 200 + 40 + 350) << "paid once, drops rounded to even";
    EXPECT_EQ(Account::Instance().HardCurrency(), 5 + 1 + 2);
    EXPECT_EQ(Total(), "+ 1,590");

    // The same mission won again at the same difficulty is a replay.
    Restart();
    // The restarted world needs its managers and the multiplier again. The balances are then
    // cleared, so that they show this payout alone.
    SetUp();
    Account::Instance().SetSoftCurrency(0);
    Account::Instance().SetHardCurrency(0);
    Win(4, DifficultyType::Hard);
    MissionFinishUI& again = Screen("VictoryAnimation");
    again.ShowMissionFinishScreen(record);
    RunSeconds(6);
    // Half the reward is 500, and the bonus of a fifth is taken from that half. The new GameStats
    // holds no earnings.
    EXPECT_EQ(Account::Instance().SoftCurrency(), 500 + 100);
    EXPECT_EQ(Account::Instance().HardCurrency(), 0);
}

TEST_F(ResultScreenTest, ADefeatPaysTheBattlesEarningsLessRepairsAndEachVideoTwoGold) {
    GameStats::Instance->UnitsDestroyed = 100;
    Account::Instance().SetSoftCurrency(50);
    MissionFinishUI& screen = Screen("DefeatAnimation");
    screen.ShowMissionFinishScreen(record);
    RunSeconds(4);
    // The 50 already owned plus 100 for units destroyed; the mission's reward of 1000 is not paid.
    EXPECT_EQ(Account::Instance().SoftCurrency(), 150);
    EXPECT_EQ(Account::Instance().HardCurrency(), 0);

    for (int video = 1; video <= 2; ++video) {
        // The click requests a video and the direct call to VideoCallBack() reports it as watched.
        // After a defeat the button stays usable, so the gold adds up.
        screen.RewardVideo->OnPointerClick({});
        HX_RewardManager::Instance->VideoCallBack();
        EXPECT_EQ(Account::Instance().HardCurrency(), 2 * video);
        EXPECT_TRUE(screen.RewardVideo->Interactable());
    }
}

TEST_F(ResultScreenTest, AVideoAfterAWinPaysTheRewardOnceMore) {
    Win(4, DifficultyType::Hard);
    MissionFinishUI& screen = Screen("VictoryAnimation");
    screen.ShowMissionFinishScreen(record);
    RunSeconds(6);
    const int cash = Account::Instance().SoftCurrency();
    const int gold = Account::Instance().HardCurrency();
    screen.RewardVideo->OnPointerClick({});
    HX_RewardManager::Instance->VideoCallBack();
    RunSeconds(3);
    // The video pays the plain reward of 1000 and 5 again, without the bonus, and the reward row
    // doubles to 2,000. After a win the button works only once.
    EXPECT_EQ(Account::Instance().SoftCurrency(), cash + 1000);
    EXPECT_EQ(Account::Instance().HardCurrency(), gold + 5);
    EXPECT_FALSE(screen.RewardVideo->Interactable());
    EXPECT_EQ(GetWorld().FindByName("Result/Card/Rows/Reward/Cash/Amount")->Find<Label>()->Text(), "+ 2,000");
}
