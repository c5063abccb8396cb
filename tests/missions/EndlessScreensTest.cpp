#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "missions/MissionTestSupport.h"
#include "missions/endless/EndlessFinishUI.h"
#include "missions/screens/GameStats.h"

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
  WatchedFinishUI: {FailType: Failed, Speed: 0.1, TotalBar: {CashText: Total, GoldText: TotalGold}}
  children: [{name: Total, Label: {}}, {name: TotalGold, Label: {}}]
)");
        RunFrames();
        GetWorld().FindByName("Crate")->Find<TargetDummy>()->Damage(1);
        GetWorld().GetClock().SetScale(1);
    }

    void Show(const std::string& screen, bool on) { Screen(screen).GetOwner().SetActive(on); }

    WatchedFinishUI& Screen(const std::string& name) {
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
    RunSeconds(0.5);
    EXPECT_EQ(GetWorld().FindByName("Reward")->Find<Label>()->Text(), "+ 320");

    Show("Between", false);
    Show("Between", true);
    EXPECT_EQ(account().SoftCurrency(), cash + 320) << "showing the screen again pays nothing";

    Screen("Between").VideoWatched();
    EXPECT_EQ(account().SoftCurrency(), cash + 640);
    EXPECT_EQ(account().HardCurrency(), gold + 2);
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
    RunSeconds(1);
    // 320 of rewards, 160 of the vehicle's bonus, no drops and no repair.
    EXPECT_EQ(GetWorld().FindByName("Total")->Find<Label>()->Text(), "+ 480");
    EXPECT_EQ(GetWorld().FindByName("TotalGold")->Find<Label>()->Text(), "+ 1");
}
