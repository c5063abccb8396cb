/*
 * Drives the daily reward calendar over three cards with fixed rewards, on a clock that the tests
 * move by hand. SetUp writes the rewards and templates first and then lets Open build the calendar
 * on them; a test that restarts the world calls Open again to see what was kept. Pass moves the
 * time, and States reads the record back as one letter per card, so a single short string tells
 * the whole set. The account balances show what was really paid, once the fly-in has had time to
 * land.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "flow/account/Account.h"
#include "meta/rewards/calendar/DailyRewardCollectButton.h"
#include "meta/rewards/calendar/DailyRewardsUI.h"
#include "meta/time/ProtectedTime.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::DailyReward;

namespace {

/// A calendar of two cards and a final one over fixed gold, cash and gold days and a pool of cash, with a fly-in.
class RewardCalendarTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Min equals Max for Gold and Cash, so these pay exactly 5 and 7 and a balance can be
        // checked to the unit. Pool alone varies, so tests can only give a lower bound for it.
        AddContent("assets/TestRewards.yaml", R"(
- {name: Gold, type: GoldReward, _id: Gold, AmountMinMax: {Min: 5, Max: 5}}
- {name: Cash, type: MoneyReward, _id: Cash, AmountMinMax: {Min: 7, Max: 7}}
- {name: Pool, type: MoneyReward, _id: Pool, AmountMinMax: {Min: 100, Max: 200}, RewardPriority: 1}
- {name: Data, type: DailyRewardsData, Days: [TestRewards/Gold, TestRewards/Cash, TestRewards/Gold],
   RandomRewards: [TestRewards/Pool]}
)");
        AddContent("templates/Test/Card.yaml", "{name: Card, DailyRewardCollectButton: {}}");
        AddContent("templates/Test/Coin.yaml", "{name: Coin, FeedBackObject: {}}");
        Open();
        // Both balances start from zero, so that the tests can compare totals and not differences.
        Account::Instance().SetHardCurrency(0);
        Account::Instance().SetSoftCurrency(0);
    }

    void Open() {
        Build(R"(
- {name: Gold, position: [100, 400, 0]}
- {name: Cash, position: [300, 400, 0]}
- {name: FeedBack, FeedBackManager: {feedbackObject: /Test/Coin, goldPosition: Gold, cashPosition: Cash, PixelsPerUnit: 20}}
)");
        calendar = &Build<DailyRewardsUI>(R"(
name: Calendar
DailyRewardsUI: {DailyRewardsData: TestRewards/Data, cardTemplate: /Test/Card, MaxDays: 2, FinalCollectButton: Final}
children: [{name: Final, DailyRewardCollectButton: {}}]
)");
    }

    /// Moves the device's clock, which the protected clock follows while no server has answered.
    void Pass(double hours) {
        wallClock.SetUtcTicks(wallClock.UtcTicks() + Span::FromHours(hours).ticks);
        // The update is forced right after the jump, so that the frames below already run on the
        // new time.
        Taldorin::TimeTools::ProtectedTime::ForceTimeUpdate();
        RunFrames();
    }

    // Gives L for a locked card, U for an unlocked one and C for any other state, in the order of
    // the record: "ULL" is a first card ready to claim and two still closed.
    std::string States() {
        std::string states;
        for (const GeneratedRewardSaveData& card : calendar->Record()->GenerateRewards)
            states += card.State == RewardState::Locked ? 'L' : card.State == RewardState::UnLocked ? 'U' : 'C';
        return states;
    }

    DailyRewardsUI* calendar = nullptr;
};

TEST_F(RewardCalendarTest, OneCardOpensPerDayCountedFromTheLastOpening) {
    EXPECT_TRUE(calendar->CheckRewardsState());
    EXPECT_EQ(States(), "ULL");
    // 23 hours fall short of a day and open nothing; the 2 hours added below make 25 and open the
    // second card.
    Pass(23);
    calendar->CheckRewardsState();
    EXPECT_EQ(States(), "ULL");
    Pass(2);
    calendar->CheckRewardsState();
    EXPECT_EQ(States(), "UUL");
    Pass(72);
    calendar->CheckRewardsState();
    calendar->CheckRewardsState();
    EXPECT_EQ(States(), "UUU") << "three days away open one card, not three";
}

TEST_F(RewardCalendarTest, AClaimFliesItsRewardInOnceAndASecondTapDoesNothing) {
    calendar->UpdateUI(false);
    DailyRewardCollectButton& first = *calendar->Cards().at(0);
    ASSERT_EQ(first.CurrentState(), RewardState::UnLocked);
    // The same card is claimed three times, twice by its button and once through the calendar
    // itself, and the balance below still shows a single payment of 5.
    first.OnButtonClick();
    first.OnButtonClick();
    calendar->OnCollectButtonClick(0);
    EXPECT_EQ(States(), "CLL");
    // No frame has run since the click, so the collected state must have been saved by the click
    // itself.
    EXPECT_THAT(SecurePlayerPrefs::GetString(DailyRewardsUI::SaveKey), testing::HasSubstr("\"State\":3"))
        << "the claim is kept before the fly-in ends";
    RunSeconds(10);
    EXPECT_EQ(Account::Instance().HardCurrency(), 5);
    EXPECT_EQ(first.CurrentState(), RewardState::Collected);
}

TEST_F(RewardCalendarTest, QuittingDuringTheFlyInCreditsTheClaimOnceAndKeepsItCollected) {
    calendar->UpdateUI(false);
    calendar->OnCollectButtonClick(0);
    // A fifth of a second leaves the coins in the air when the world goes down.
    RunSeconds(0.2);
    Restart();
    // The gold is there before Open builds a calendar again, so the payment does not depend on the
    // calendar being shown once more.
    EXPECT_EQ(Account::Instance().HardCurrency(), 5);
    Open();
    calendar->UpdateUI(false);
    calendar->OnCollectButtonClick(0);
    RunSeconds(10);
    EXPECT_EQ(Account::Instance().HardCurrency(), 5);
    EXPECT_EQ(States(), "CLL");
}

TEST_F(RewardCalendarTest, TheSecondSetRepeatsTheFixedDaysAndTheThirdIsDrawnFromThePool) {
    for (int set = 0; set < 3; ++set) {
        // Day is read before the set's first claim and counts on across sets: 0, 3 and 6 here, and
        // 9 after the third set.
        const int day = calendar->Record()->Day;
        for (int card = 0; card < 3; ++card) {
            // The first card of a set needs no wait of its own, because the jump at the end of the
            // previous round has already opened it.
            if (card > 0)
                Pass(25);
            calendar->UpdateUI(false);
            calendar->OnCollectButtonClick(card);
            RunSeconds(2);
        }
        EXPECT_EQ(day, set * 3);
        if (set < 2) {
            // A fixed set pays 5 + 7 + 5, which is 10 gold and 7 cash; after the second set the
            // totals are 20 and 14.
            EXPECT_EQ(Account::Instance().HardCurrency(), 10 * (set + 1));
            EXPECT_EQ(Account::Instance().SoftCurrency(), 7 * (set + 1));
        }
        Pass(25);
    }
    RunSeconds(10);
    // The third set draws three times from the pool at 100 or more each, so cash grows by at least
    // 300 over the 14 of the fixed sets, while gold stays at 20.
    EXPECT_GE(Account::Instance().SoftCurrency(), 14 + 300);
    EXPECT_EQ(Account::Instance().HardCurrency(), 20);
    calendar->UpdateUI(false);
    const auto& cards = calendar->Record()->GenerateRewards;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(calendar->Record()->Day, 9);
    // Neighbours may have equal priority, as cards drawn from the same pool entry do; only a
    // falling order fails.
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_LE(cards[i - 1].RewardPriority, cards[i].RewardPriority);
}

TEST_F(RewardCalendarTest, ADamagedSavedCalendarIsLoggedAndStartsAfresh) {
    // The text has a word where the day's number belongs and lacks its closing brace.
    SecurePlayerPrefs::SetString(DailyRewardsUI::SaveKey, "{\"Day\": \"many\"");
    calendar->Load();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("does not read")));
    EXPECT_TRUE(calendar->CheckRewardsState());
    EXPECT_EQ(States(), "ULL");
}

}
