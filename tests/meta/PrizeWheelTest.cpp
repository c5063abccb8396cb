/*
 * Checks the free daily wheel, the premium wheel and a sector that grants a shop product, using
 * real objects and a clock moved by hand. A spin draws a prize index and saves it before the disc
 * turns, and the payout and the clearing of that index come once the turn is over. Because the
 * index and the spin counts are saved, a restart in the middle of a turn loses neither the prize
 * nor the spin.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "flow/account/Account.h"
#include "meta/rewards/wheel/DailySpin.h"
#include "meta/rewards/wheel/IAPObjectWheelItem.h"
#include "meta/rewards/wheel/PaidSpin.h"
#include "meta/shop/IAPManager.h"
#include "meta/time/ProtectedTime.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::SpinTheWheel;

namespace {

/// A wheel of three cash sectors weighing 1, 1 and 2, with a disc to turn.
class PrizeWheelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Account::Instance().SetSoftCurrency(0);
        Open();
    }

    // Called again after a restart, because the wheel pointer then refers to an object of the
    // world that is gone. Of the total weight of 4, A and B have a quarter each and C has half.
    void Open() {
        wheel = &Build<DailySpin>(R"(
name: Wheel
DailySpin: {Wheel: Disc, duration: 2, WheelItems: [Disc/A, Disc/B, Disc/C]}
children:
  - name: Disc
    children:
      - {name: A, SoftCurrencyWheelItem: {Amount: 1, ChancesOfWinning: 1}}
      - {name: B, SoftCurrencyWheelItem: {Amount: 10, ChancesOfWinning: 1}}
      - {name: C, SoftCurrencyWheelItem: {Amount: 100, ChancesOfWinning: 2}}
)");
    }

    // Runs no frames, so a caller must call the check itself or run past its interval to see a new
    // spin.
    void Pass(double hours) {
        wallClock.SetUtcTicks(wallClock.UtcTicks() + Span::FromHours(hours).ticks);
        Taldorin::TimeTools::ProtectedTime::ForceTimeUpdate();
    }

    DailySpin* wheel = nullptr;
};

TEST_F(PrizeWheelTest, ANewPlayerHasThreeSpinsAndOneMoreComesEachDay) {
    EXPECT_EQ(wheel->SpinCount(), 3);
    EXPECT_GT(std::stoll(SecurePlayerPrefs::GetString(SpinTheWheelBase::NextFreeSpinKey)),
              Taldorin::TimeTools::ProtectedTime::GetUTCTime().Ticks());
    // The check is called directly here, showing that 23 hours are too few however often it runs.
    Pass(23);
    wheel->TryToAddFreeDailySpinUpdate();
    EXPECT_EQ(wheel->SpinCount(), 3);
    // This brings the total to 24.01 hours, and the spin must now arrive through the wheel's own
    // periodic check.
    Pass(1.01);
    RunSeconds(SpinTheWheelBase::FreeSpinCheckSeconds + 1);
    EXPECT_EQ(wheel->SpinCount(), 4);
    Pass(72);
    RunSeconds(SpinTheWheelBase::FreeSpinCheckSeconds + 1);
    EXPECT_EQ(wheel->SpinCount(), 5) << "days away add one spin, not one for each";
}

TEST_F(PrizeWheelTest, EachSpinPaysTheDrawnPrizeOnceAndASpinCannotStartDuringAnother) {
    int total = 0;
    for (int spin = 0; spin < 3; ++spin) {
        wheel->SpinWheel();
        ASSERT_TRUE(wheel->IsSpinning());
        // The default of -1 makes a missing key fail the next assertion, just as an undrawn prize
        // would.
        const int prize = SecurePlayerPrefs::GetInt(SpinTheWheelBase::GenerateItemKey, -1);
        ASSERT_GE(prize, 0);
        wheel->SpinWheel();
        // The count still includes the running spin: it is 3 during the first turn, and the spin
        // is spent by the time the turn has ended.
        EXPECT_EQ(wheel->SpinCount(), 3 - spin) << "a tap during the turn spends nothing";
        RunSeconds(2.5);
        total += prize == 0 ? 1 : prize == 1 ? 10 : 100;
        EXPECT_EQ(Account::Instance().SoftCurrency(), total);
        // The default is 0 here, so the test passes only if -1 was really written.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::GenerateItemKey, 0), -1);
    }
    EXPECT_EQ(wheel->SpinCount(), 0);
    wheel->SpinWheel();
    EXPECT_FALSE(wheel->IsSpinning()) << "no spin is left";
}

TEST_F(PrizeWheelTest, APrizeDrawnBeforeTheGameClosedIsTheResultOfTheNextSpin) {
    wheel->SpinWheel();
    const int prize = SecurePlayerPrefs::GetInt(SpinTheWheelBase::GenerateItemKey, -1);
    // Half a second is well inside the two-second turn, so the game closes before the prize is
    // paid.
    RunSeconds(0.5);
    Restart();
    Account::Instance().SetSoftCurrency(0);
    Open();
    EXPECT_EQ(wheel->SpinCount(), 3);
    wheel->SpinWheel();
    EXPECT_EQ(wheel->CurrentItem, prize);
    RunSeconds(2.5);
    EXPECT_EQ(Account::Instance().SoftCurrency(), prize == 0 ? 1 : prize == 1 ? 10 : 100);
}

TEST_F(PrizeWheelTest, TheDrawFollowsTheWeights) {
    std::array<int, 3> wins{};
    for (int draw = 0; draw < 400; ++draw) {
        // A saved index would be returned again, as after a restart, so it is cleared to force a
        // new draw.
        SecurePlayerPrefs::SetInt(SpinTheWheelBase::GenerateItemKey, -1);
        ++wins.at(static_cast<size_t>(wheel->GetGenerateItem()));
    }
    // The weights predict 100, 100 and 200 wins. The margins are over four standard deviations
    // wide, so chance rarely fails the test.
    EXPECT_NEAR(wins[0], 100, 40);
    EXPECT_NEAR(wins[1], 100, 40);
    EXPECT_NEAR(wins[2], 200, 50);
}

TEST_F(PrizeWheelTest, OnlyTheAskedPackAddsPremiumSpins) {
    PaidSpin& premium = Build<PaidSpin>(R"(
name: Premium
PaidSpin: {Wheel: Disc, WheelItems: [Disc/A]}
children: [{name: Disc, children: [{name: A, SoftCurrencyWheelItem: {Amount: 1}}]}]
)");
    // Read and not assumed, so the test does not depend on how many premium spins a new player
    // has.
    const int start = premium.SpinCount();
    premium.BuySpins(2);
    RunFrames(2);
    EXPECT_EQ(premium.SpinCount(), start) << "there is no pack of two";
    Taldorin::IAP::IAPManager& shop = Taldorin::IAP::IAPManager::Instance();
    premium.BuySpins(3);
    RunFrames(2);
    EXPECT_EQ(premium.SpinCount(), start + 3);
    shop.BuyProduct("IAPSpinPack3");
    RunFrames(2);
    EXPECT_EQ(premium.SpinCount(), start + 3) << "a pack bought elsewhere is not credited here";
    EXPECT_EQ(SecurePlayerPrefs::GetInt(PaidSpin::SpinCountKey, 0), start + 3);
    EXPECT_EQ(wheel->SpinCount(), 3) << "the free wheel keeps its own count";
}

TEST_F(PrizeWheelTest, AProductSectorTakesItsTitleAndGrantsItAsIfBought) {
    Account::Instance().SetHardCurrency(0);
    IAPObjectWheelItem& sector =
        Build<IAPObjectWheelItem>("{name: Sector, IAPObjectWheelItem: {ProductId: gold_small}}");
    EXPECT_FALSE(sector.singleItemName.empty());
    EXPECT_EQ(sector.GetOwner().Name(), sector.singleItemName + " Sector");
    // Called without a purchase or a spin, so the 50 gold comes from the reward alone.
    sector.GetReward();
    EXPECT_EQ(Account::Instance().HardCurrency(), 50);
}

TEST_F(PrizeWheelTest, APremiumChestPaysAMomentAfterTheWheelStopsEvenWhenTheScreenHasClosed) {
    Account::Instance().SetHardCurrency(0);
    // With a single sector the draw is certain to be the chest.
    PaidSpin& premium = Build<PaidSpin>(R"(
name: Premium
PaidSpin: {Wheel: Disc, duration: 2, WheelItems: [Disc/Chest]}
children: [{name: Disc, children: [{name: Chest, IAPObjectWheelItem: {ProductId: treasure_chest}}]}]
)");
    premium.BuySpins(1);
    RunFrames(2);
    premium.SpinWheel();
    // The turn takes 2 seconds, so at 2.2 the wheel has stopped but the chest is still pending.
    RunSeconds(2.2);
    EXPECT_EQ(Account::Instance().HardCurrency(), 0) << "the chest waits a moment";
    // Switching the owner off must not stop the delayed grant, which arrives within the next 1.5
    // seconds.
    premium.GetOwner().SetActive(false);
    RunSeconds(1.5);
    EXPECT_EQ(Account::Instance().HardCurrency(), 40);
}

}
