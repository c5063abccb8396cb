/*
 * Checks a timed gem mine, the card track its gems unlock and a store of treasures earned by time,
 * by running the real objects in a test world with a clock moved by hand. Gems collected from the
 * mine raise both the hard currency and a shared collected count, and that count opens the cards
 * of the track. Records are kept in saved preferences, so a test can write one before an object is
 * built, or restart the game and see what survives. The content templates must be added before an
 * object that refers to them is built.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "meta/gem_mine/GemMineCollectButton.h"
#include "meta/gem_mine/GemMineCollectedGems.h"
#include "meta/gem_mine/GemMineRewards.h"
#include "meta/gem_mine/GemMineSaveData.h"
#include "meta/gem_mine/GemMineTreasureSaveData.h"
#include "meta/gem_mine/GemMineUI.h"
#include "meta/shop/IAPManager.h"
#include "meta/time/ProtectedTime.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::GemMine;
using Taldorin::Hub::GemMineSaveData;
using Taldorin::Hub::GemMineTreasureSaveData;

namespace {

/// A mine of five slots of kinds worth 1 and 10, and a track of four cards over gold of fixed amounts.
class GemMineTest : public WorldTest {
protected:
    // The base set-up runs first because the content and objects below go into the world it
    // prepares.
    void SetUp() override {
        WorldTest::SetUp();
        AddContent("templates/Test/Gems.yaml", R"(
- {name: One, GemItemUI: {Value: 1}}
- {name: Ten, GemItemUI: {Value: 10}}
)");
        // Gold has equal minimum and maximum, so it pays exactly 30 + 10 = 40 and a balance can be
        // checked exactly. Pool is random and pays between 1 + 0 and 5 + 9, so tests use a lower
        // bound or read the drawn amounts from the record.
        AddContent("assets/TestTrack.yaml", R"(
- {name: Gold, type: GemMineGemReward, id: Gold, AmountMinMax: {Min: 30, Max: 30}, GoldMinMax: {Min: 10, Max: 10}}
- {name: Pool, type: GemMineGemReward, id: Pool, AmountMinMax: {Min: 1, Max: 5}, GoldMinMax: {Min: 0, Max: 9}}
- {name: Track, type: GemMineRewardsData, Days: [TestTrack/Gold], RandomRewards: [TestTrack/Pool]}
)");
        AddContent("templates/Test/Card.yaml", "{name: Card, GemMineCollectButton: {}}");
        AddContent("templates/Test/Coin.yaml", "{name: Coin, FeedBackObject: {}}");
        OpenFlyIn();
        // Starting from zero lets the tests compare the whole balance with the expected payout.
        Account::Instance().SetHardCurrency(0);
    }

    // Kept apart from SetUp because a test that restarts the game has to build these objects again
    // before opening another track.
    void OpenFlyIn() {
        Build(R"(
- {name: Gold, position: [100, 400, 0]}
- {name: Cash, position: [300, 400, 0]}
- {name: FeedBack, FeedBackManager: {feedbackObject: /Test/Coin, goldPosition: Gold, cashPosition: Cash, PixelsPerUnit: 20}}
)");
    }

    // The order of GemTemplates matters: the record stores a gem as an index into it, so 0 is
    // worth 1 and 1 is worth 10.
    GemMineUI& OpenMine() {
        return Build<GemMineUI>(R"(
name: Mine
GemMineUI: {ProductId: gem_mine, GemTemplates: [/Test/Gems/One, /Test/Gems/Ten], InCardText: InCart}
children: [{name: InCart, Label: {}}]
)");
    }

    GemMineRewards& OpenTrack() {
        return Build<GemMineRewards>(
            "{name: Track, GemMineRewards: {GemMineRewardsData: TestTrack/Track, CollectButtonTemplate: /Test/Card}}");
    }

    // Setting the wall clock is not enough: the protected time has to be told to read it again,
    // and the frames then let the objects react to the new time.
    void Pass(double hours) {
        wallClock.SetUtcTicks(wallClock.UtcTicks() + Span::FromHours(hours).ticks);
        Taldorin::TimeTools::ProtectedTime::ForceTimeUpdate();
        RunFrames();
    }

    // Gives one letter per card in track order, so "UULL" means the first two can be claimed. A
    // state that is neither Locked nor UnLocked reads as C.
    static std::string States(const GemMineRewards& track) {
        std::string states;
        for (const GeneratedRewardSaveData& card : track.Record().GenerateRewards)
            states += card.State == RewardState::Locked ? 'L' : card.State == RewardState::UnLocked ? 'U' : 'C';
        return states;
    }
};

TEST_F(GemMineTest, TheCountersStayAboveZeroAndNameTheNextThreshold) {
    GemMineCollectedGems::AddCollectedGem(-5);
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), 0);
    GemMineCollectedGems::AddCollectedReward(-2);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), -2) << "the claimed cards are not clamped";
    // Thresholds are multiples of 70. Reaching one names the next, so 70 gives 140, while the last
    // stays at 280 even for a count of 300.
    for (const auto& [gems, next] :
         std::vector<std::pair<int, int>>{{0, 70}, {69, 70}, {70, 140}, {250, 280}, {300, 280}})
        EXPECT_EQ(GemMineCollectedGems::GetNextRequiredGems(gems), next) << gems;
}

TEST_F(GemMineTest, ABoughtMineFillsAGemEveryFifthOfADayAndACollectPaysOnceAndStartsAnew) {
    GemMineUI& mine = OpenMine();
    EXPECT_FALSE(mine.Record().Active);
    mine.SetUIInformation();
    EXPECT_EQ(mine.InCardText->PlainText(), "0/5") << "the colour tags in capitals are read as tags";
    Taldorin::IAP::IAPManager::Instance().BuyProduct("gem_mine");
    // The purchase goes through the shop and not through the mine, so the mine gets an update
    // before its record is read.
    mine.MenuUpdate();
    ASSERT_TRUE(mine.Record().Active);
    // Fatal on failure, because the sums below index the first three gems.
    ASSERT_EQ(mine.Record().Gems.size(), 5u);
    EXPECT_EQ(mine.DrawTime(mine.Countdown().TimeSpan()), "<Color=Green>1 DAY</Color>");
    // The gems are drawn at random, so the expected payout is worked out from the record.
    std::vector<int> worth;
    for (const int kind : mine.Record().Gems)
        worth.push_back(kind == 0 ? 1 : 10);
    // A fifth of a day is 4.8 hours. At 4.7 hours the elapsed share is about 0.196, just short of
    // the first gem.
    Pass(4.7);
    EXPECT_EQ(mine.CalcGemAmount(static_cast<float>(mine.Countdown().NormalizedTimeInvert())), 0);
    // The total is now 14.5 hours, a share of about 0.604, which is past three fifths but short of
    // four.
    Pass(9.8);
    EXPECT_EQ(mine.CalcGemAmount(static_cast<float>(mine.Countdown().NormalizedTimeInvert())),
              worth[0] + worth[1] + worth[2]);
    const std::vector<int> drawn = mine.Record().Gems;
    mine.OnClickCollectGems();
    EXPECT_EQ(Account::Instance().HardCurrency(), worth[0] + worth[1] + worth[2]);
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), worth[0] + worth[1] + worth[2]);
    EXPECT_TRUE(mine.Record().Active);
    EXPECT_NEAR(mine.Countdown().NormalizedTime, 1, 1e-6) << "a fresh cycle begins at the collect";
    mine.OnClickCollectGems();
    EXPECT_EQ(Account::Instance().HardCurrency(), worth[0] + worth[1] + worth[2]) << "an empty cart pays nothing";
    EXPECT_NE(drawn.size(), 0u);
}

TEST_F(GemMineTest, AnUnreadableOrImpossibleSavedMineIsLoggedAndStartsAfresh) {
    // The first text is broken XML with a time that is no number; the second is well formed but
    // holds a negative time. Both must end in the same empty record.
    for (const char* saved :
         {"<GemMineSaveData><Time>soon</Time>", "<GemMineSaveData><Time>-4</Time></GemMineSaveData>"}) {
        SecurePlayerPrefs::SetString(GemMineSaveData::SaveKey, saved);
        const GemMineSaveData record = GemMineSaveData::Load();
        EXPECT_EQ(record.Time, 0) << saved;
        EXPECT_FALSE(record.Active);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("starts afresh"))) << saved;
    }
}

TEST_F(GemMineTest, CardsOpenByTheCountAndAFinishedSetIsPaidForWithTwoHundredEightyGems) {
    // With 150 gems the thresholds 70 and 140 are met, while 210 and 280 are not.
    GemMineCollectedGems::AddCollectedGem(150);
    GemMineRewards& track = OpenTrack();
    EXPECT_EQ(States(track), "UULL");
    ASSERT_EQ(track.Record().GenerateRewards.front().id, "Gold") << "the first set begins with the fixed rewards";
    track.OnCollectButtonClick(3);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 0) << "a locked card cannot be claimed";
    GemMineCollectedGems::AddCollectedGem(150);
    // No frame is run after the gems are added, so the states must follow the count at once.
    EXPECT_EQ(States(track), "UUUU");
    for (int card = 0; card < 4; ++card) {
        track.OnCollectButtonClick(card);
        track.OnCollectButtonClick(card);
        EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), card + 1) << "a second tap on a waiting claim is ignored";
        // A second is long enough for the waiting claim to be granted before the next card is
        // tapped.
        RunSeconds(1);
    }
    // Finishing the set takes 280 from the 300 collected, and the 20 left over count towards the
    // new set, too few for its first card.
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), 20);
    EXPECT_EQ(States(track), "LLLL");
    // Gold pays 40 and the three random cards at least 1 each, hence a lower bound.
    EXPECT_GE(Account::Instance().HardCurrency(), 40 + 3);
    GemMineCollectedGems::AddCollectedGem(680);
    EXPECT_EQ(States(track), "UUUU");
}

TEST_F(GemMineTest, ATappedCardIsGrantedOnceEvenWhenTheTrackGoesBeforeItsTime) {
    GemMineCollectedGems::AddCollectedGem(70);
    GemMineRewards& track = OpenTrack();
    track.OnCollectButtonClick(0);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(Account::Instance().HardCurrency(), 0) << "the grant waits for the card's flash";
    // The track reference must not be used after this. The pending grant has to outlive the object
    // that started it.
    track.GetOwner().Destroy();
    RunSeconds(10);
    EXPECT_EQ(Account::Instance().HardCurrency(), 40);
    Restart();
    OpenFlyIn();
    EXPECT_EQ(States(OpenTrack()), "CLLL");
    EXPECT_EQ(Account::Instance().HardCurrency(), 40);

    // The earlier 70 gems survived the restart, so the count becomes 140 and opens the second
    // card.
    GemMineCollectedGems::AddCollectedGem(70);
    GemMineRewards& again = OpenTrack();
    // Taken as a copy, since the restart below ends the track whose record it comes from.
    const GeneratedRewardSaveData second = again.Record().GenerateRewards.at(1);
    again.OnCollectButtonClick(1);
    RunSeconds(0.1);
    Restart();
    TakeErrors();
    EXPECT_EQ(Account::Instance().HardCurrency(), 40 + second.ItemAmount + second.GoldAmount)
        << "a game closed before the grant still grants it";
    OpenFlyIn();
    EXPECT_EQ(States(OpenTrack()), "CCLL");
}

TEST_F(GemMineTest, ASavedCardThatNamesNoRewardIsDrawnAgainKeepingItsState) {
    // Gone matches no reward in the track, while the other three cards are valid and carry no
    // state, which loads as Locked. The replacement comes from the random rewards, not from the
    // fixed Gold.
    SecurePlayerPrefs::SetString(GemMineRewards::SaveKey, R"(<GemMineRewardsSaveData><GenerateRewards>
<GeneratedRewardSaveData><id>Gone</id><State>Collected</State></GeneratedRewardSaveData>
<GeneratedRewardSaveData><id>Pool</id></GeneratedRewardSaveData><GeneratedRewardSaveData><id>Pool</id></GeneratedRewardSaveData>
<GeneratedRewardSaveData><id>Pool</id></GeneratedRewardSaveData></GenerateRewards></GemMineRewardsSaveData>)");
    GemMineRewards& track = OpenTrack();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("names no reward")));
    EXPECT_EQ(track.Record().GenerateRewards.front().id, "Pool");
    EXPECT_EQ(States(track), "CLLL");
}

TEST_F(GemMineTest, TreasuresAreEarnedByWholeIntervalsUpToTheLimitAndAClockPutBackRestarts) {
    GemMineTreasureSaveData treasures;
    // With one treasure a day, 3.5 days give three, and the half day left over stays on the clock
    // as progress towards the fourth.
    treasures.Time = (Taldorin::TimeTools::ProtectedTime::GetUTCTime() - Span::FromDays(3.5)).Ticks();
    treasures.UpdateTime(1, 5);
    EXPECT_EQ(treasures.Amount, 3);
    EXPECT_EQ(treasures.RemainingTime().ticks, Span::FromHours(12).ticks);
    EXPECT_FLOAT_EQ(treasures.NormalizedTime(), 0.5f);
    EXPECT_EQ(GemMineTreasureSaveData::Load().Amount, 3) << "a gain is saved";
    treasures.Amount = 5;
    const std::int64_t before = treasures.Time;
    // The start is now 2.5 days back. At the limit the two whole days add nothing, yet the start
    // still moves forward by them and lands on its former value.
    treasures.Time -= Span::FromDays(2).ticks;
    treasures.UpdateTime(1, 5);
    EXPECT_EQ(treasures.Amount, 5);
    EXPECT_EQ(treasures.Time, before);
    // A start in the future is what a clock put back looks like. The amount is kept and the
    // interval begins again from now.
    treasures.Time = (Taldorin::TimeTools::ProtectedTime::GetUTCTime() + Span::FromDays(1)).Ticks();
    treasures.UpdateTime(1, 5);
    EXPECT_EQ(treasures.Amount, 5);
    EXPECT_EQ(treasures.Time, Taldorin::TimeTools::ProtectedTime::GetUTCTime().Ticks());
}

}
