/*
 * Checks what an endless run pays, shows and posts once a wave is cleared. Each test starts from
 * the same cleared third wave, which SetUp reaches by destroying a prop. Its reward and kills feed
 * two result screens: one between waves, which credits the account when shown, and a summary,
 * which only displays. The leaderboard tests take the same run's kill count and follow it to the
 * social service or to the stored preferences.
 */
#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/platform/Social.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "missions/MissionTestSupport.h"
#include "missions/endless/EndlessFinishUI.h"
#include "missions/endless/EndlessManager.h"
#include "missions/screens/GameStats.h"
#include "services/social/LeaderboardHighscore.h"
#include "services/social/SocialScreens.h"

using namespace engine;

namespace {

/// The screen, with the video's reward reachable as the host's answer would reach it.
class WatchedFinishUI : public EndlessFinishUI {
public:
    static void Describe(TypeBuilder<WatchedFinishUI>& type) { type.Base<EndlessFinishUI>(); }
    void VideoWatched() { RewardVideoComplete(); }
};

}

class EndlessScreensTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        GetWorld().Types().Add<WatchedFinishUI>();
        // The multiplier makes the vehicle's bonus half of the reward: 320 x 0.5 = 160. It shows
        // in the summary's total but not in the cash credited between waves.
        Database::Instance().GetTankData(Account::Instance().CurrentShipIndex())->RewardMultiplier = 1.5f;
        // The third wave, whose queue is empty: the prop's destruction clears it after 120 cash of kills.
        Build(R"(
- {name: Figures, GameStats: {UnitsDestroyed: 120}}
- {name: Endless, EndlessManager: {TestWave: 3, StartWeight: 0.5, WeightIncreasePerLevel: 0, Enemies: [{Type: German_PanzerIII}]}}
- {name: Crate, TargetDummy: {}}
- name: Between
  active: false
  WatchedFinishUI: {FailType: Complete, Speed: 0.1, MissionRewardBar: {CashText: Reward}}
  children: [{name: Reward, Label: {}}]
- name: Summary
  active: false
  WatchedFinishUI: {FailType: Failed, Speed: 0.1, TotalBar: {CashText: Total, GoldText: TotalGold},
                    MissionRewardBar: {CashText: Waves}, UnitsDestroyedBar: {CashText: Kills}}
  children: [{name: Total, Label: {}}, {name: TotalGold, Label: {}}, {name: Waves, Label: {}}, {name: Kills, Label: {}}]
)");
        RunFrames();
        GetWorld().FindByName("Crate")->Find<TargetDummy>()->Damage(1);
        // Tests begin with time running, so a scale of 0 seen after showing a screen comes from
        // that screen.
        GetWorld().GetClock().SetScale(1);
    }

    void Show(const std::string& screen, bool on) { Screen(screen).GetOwner().SetActive(on); }

    WatchedFinishUI& Screen(const std::string& name) {
        // Inactive screens are included, since both start hidden. An unknown name throws and so
        // fails the test instead of yielding a null reference.
        for (auto& each : GetWorld().FindAll<WatchedFinishUI>(Search::IncludeInactive))
            if (each->GetOwner().Name() == name)
                return *each;
        throw std::runtime_error(name);
    }

    Account& account() { return Account::Instance(); }
};

TEST_F(EndlessScreensTest, AWaveIsPaidOnceAndItsVideoPaysItOnceMore) {
    const int cash = account().SoftCurrency();
    const int gold = account().HardCurrency();
    Show("Between", true);
    EXPECT_EQ(account().SoftCurrency(), cash + 320) << "25 x 3 + 125 for the wave and 120 for the kills";
    EXPECT_EQ(account().HardCurrency(), gold + 1);
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0);
    // The scale is 0 here, so the label has to count up in real time.
    RunSeconds(0.5);
    EXPECT_EQ(GetWorld().FindByName("Reward")->Find<Label>()->Text(), "+ 320");

    Show("Between", false);
    Show("Between", true);
    EXPECT_EQ(account().SoftCurrency(), cash + 320) << "showing the screen again pays nothing";

    Screen("Between").VideoWatched();
    EXPECT_EQ(account().SoftCurrency(), cash + 640);
    EXPECT_EQ(account().HardCurrency(), gold + 2);
    // A second answer pays nothing, neither at once nor after the screen has been hidden and shown
    // again, so the payment is tied to the wave and not to the showing.
    Screen("Between").VideoWatched();
    Show("Between", false);
    Show("Between", true);
    Screen("Between").VideoWatched();
    EXPECT_EQ(account().SoftCurrency(), cash + 640) << "one video a wave";
}

TEST_F(EndlessScreensTest, TheRunsSummaryCreditsNothingAndCountsTheKillsOnce) {
    const int cash = account().SoftCurrency();
    Show("Summary", true);
    Screen("Summary").VideoWatched();
    EXPECT_EQ(account().SoftCurrency(), cash);
    // Wave 3 gives 25 x 3 + 125 = 200 without the kills. If they were in the Waves bar too, it
    // would read + 320.
    RunSeconds(1);
    // 200 for the wave and 120 for the kills, each shown once, 160 of the vehicle's bonus, no drops and no repair.
    EXPECT_EQ(GetWorld().FindByName("Waves")->Find<Label>()->Text(), "+ 200");
    EXPECT_EQ(GetWorld().FindByName("Kills")->Find<Label>()->Text(), "+ 120");
    EXPECT_EQ(GetWorld().FindByName("Total")->Find<Label>()->Text(), "+ 480");
    EXPECT_EQ(GetWorld().FindByName("TotalGold")->Find<Label>()->Text(), "+ 1");
}

TEST_F(EndlessScreensTest, TheRunsKillsGoToTheBoardOfTheVehiclePlayed) {
    const TankType played = Database::Instance().Tanks[static_cast<size_t>(account().CurrentShipIndex())].TankType;
    // Doubled braces come out of fmt as single ones; the one plain pair takes the played vehicle's
    // name. The second row would reveal a score sent to the wrong board.
    SceneObject& board = Build(fmt::format(R"(
- name: Board
  active: false
  LeaderboardHighscore:
    PostScoreOnStart: true
    LoggedInState: In
    NotLoggedInState: Out
    LeaderboardIDs: [{{TankType: {}, LeaderBoardID: board_played}}, {{TankType: None, LeaderBoardID: board_other}}]
  children: [{{name: In}}, {{name: Out}}]
)",
                                           EnumName(played)));
    const int kills = EndlessManager::Instance->TotalWaveStats().Kills;
    // A board without a post reads 0, so the count must be above 0 for the comparison below to
    // prove anything.
    ASSERT_GT(kills, 0);
    Social& social = GetWorld().Get<Social>();
    // The sign-in is completed before the board is activated, because PostScoreOnStart posts once
    // the board comes to life.
    social.SignIn({});
    RunFrames(2);
    ASSERT_TRUE(social.IsSignedIn());

    board.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(social.BestScore("board_played"), kills);
    EXPECT_EQ(social.BestScore("board_other"), 0);
    EXPECT_TRUE(board.FindChild("In")->IsActive());
    EXPECT_FALSE(board.FindChild("Out")->IsActive());
}

TEST_F(EndlessScreensTest, ARunInAVehicleWithoutABoardIsKeptAndPostedNowhere) {
    Build(R"(
- name: Board
  LeaderboardHighscore: {PostScoreOnStart: true, LeaderboardIDs: [{TankType: None, LeaderBoardID: board_other}]}
)");
    // The only row is for None, so no board fits the played vehicle; the kills are still written
    // to the preferences.
    RunFrames(3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("EndlessKills"), EndlessManager::Instance->TotalWaveStats().Kills);
    EXPECT_EQ(GetWorld().Get<Social>().BestScore("board_other"), 0);
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("Post score success"))));
}

TEST_F(EndlessScreensTest, TheEndOfARunPostsToTheBoardsThatTheMenuShows) {
    LoadScene("Essentials");
    LoadScene("GUI");
    // Keyed by vehicle, the two lists compare equal whatever the order of their rows. A vehicle
    // listed twice keeps its last row.
    const auto boardsOf = [](const auto& entries) {
        std::map<TankType, std::string> boards;
        for (const auto& entry : entries)
            boards[entry.TankType] = entry.LeaderBoardID;
        return boards;
    };
    const Ref<LeaderboardHighscore> run = GetWorld().Find<LeaderboardHighscore>(Search::IncludeInactive);
    const Ref<SocialScreens> menu = GetWorld().Find<SocialScreens>(Search::IncludeInactive);
    ASSERT_TRUE(run && menu);
    EXPECT_EQ(boardsOf(run->LeaderboardIDs), boardsOf(menu->Boards));
}
