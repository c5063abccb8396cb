/*
 * Visits the login reward screen on chosen days and checks which cards are earned, what a claim
 * pays and what is saved. VisitOn removes the previous screen, moves the wall clock and builds a
 * new screen, so the count of days has to come back from the saves each time. Faces then sums up
 * the four cards as letters and Tap claims one of them. The pointer to the screen must be cleared
 * by any test that restarts the game or destroys the screen itself, because the next VisitOn would
 * otherwise destroy it again.
 */
#include "core/data/ShipStats.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/PlayerPrefsLoadSave.h"
#include "flow/account/Account.h"
#include "meta/rewards/login/DailyCard.h"
#include "meta/rewards/login/DailyRewardMediator.h"
#include "meta/rewards/login/DailyRewardModel.h"
#include "meta/rewards/login/DailyRewardService.h"
#include "meta/rewards/login/DailyRewardUI.h"
#include "meta/time/TimeEvents.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::GamerServices::DailyReward;
using Taldorin::UI::DailyCard;

namespace {

/// A login reward of cash, gold, a vehicle and more cash, visited at noon of chosen local days.
class DailyLoginRewardTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Local time runs two hours ahead of UTC, which makes the 10:00 UTC of VisitOn noon on the
        // player's clock.
        wallClock.SetZoneOffsetTicks(Span::FromHours(2).ticks);
    }

    // The text in switches is pasted as a line into the mediator's settings, so it must be a "key:
    // value" pair; left empty, it adds a blank line. The date must exist in the calendar, since
    // the result of Date::Of is used unchecked.
    void VisitOn(int year, int month, int day, const std::string& switches = "") {
        if (screen)
            screen->GetOwner().Destroy();
        // Lets the old screen go before a second one with the same names is built.
        RunFrames();
        wallClock.SetUtcTicks((*Date::Of(year, month, day, 10)).Ticks());
        screen = &Build<DailyRewardUI>(R"(
name: Login
DailyRewardMediator:
  )" + switches + R"(
  Rewards:
    - {Name: Cash, Amount: 100, RewardType: Money}
    - {Name: Gold, Amount: 5, RewardType: Gold}
    - {Name: Tank, ShipName: German_PanzerIV, RewardType: Ship1}
    - {Name: More cash, Amount: 300, RewardType: Money}
DailyRewardUI: {dailyCards: [Day1, Day2, Day3, Day4]}
children:
  - {name: Day$number, DailyCard: {LockedCard: Locked, CurrentCard: Current, UnlockedCard: Claimed},
     repeat: {count: 4}, children: [{name: Locked}, {name: Current}, {name: Claimed}]}
)");
        RunFrames();
    }

    // Days count from 0 here, so Card(0) is the object named Day1; at() throws for a day beyond
    // the list.
    DailyCard& Card(int day) { return *screen->dailyCards.at(static_cast<size_t>(day)); }

    /// Each card's face: L locked, C earned and waiting, U claimed.
    std::string Faces() {
        std::string faces;
        for (int day = 0; day < 4; ++day) {
            const DailyCard& card = Card(day);
            // The claimed face is asked first and wins over the waiting one. A card that shows
            // neither counts as locked, without a look at its LockedCard.
            faces += card.UnlockedCard->IsActiveSelf() ? 'U' : card.CurrentCard->IsActiveSelf() ? 'C' : 'L';
        }
        return faces;
    }

    void Tap(int day) { Card(day).ButtonClick(); }

    // Points into the world, which owns the screen; null means there is nothing to remove before
    // the next visit.
    DailyRewardUI* screen = nullptr;
};

TEST_F(DailyLoginRewardTest, ConsecutiveDaysAcrossNewYearEarnOneCardEachAndEachClaimPaysOnce) {
    Account& account = Account::Instance();
    account.SetSoftCurrency(0);
    account.SetHardCurrency(0);

    VisitOn(2026, 12, 30);
    EXPECT_EQ(Faces(), "CLLL");
    Tap(0);
    // The second tap on a claimed card must pay nothing, so the cash stays at 100.
    Tap(0);
    EXPECT_EQ(Faces(), "ULLL");
    EXPECT_EQ(account.SoftCurrency(), 100);

    VisitOn(2026, 12, 30);
    EXPECT_EQ(Faces(), "ULLL") << "a second visit on the same day earns nothing";

    VisitOn(2026, 12, 31);
    Tap(1);
    EXPECT_EQ(account.HardCurrency(), 5);
    Restart();
    // The restart has taken the old world with it, so the pointer is dropped before VisitOn can
    // use it, and the time zone is set again to keep the visits at local noon.
    screen = nullptr;
    wallClock.SetZoneOffsetTicks(Span::FromHours(2).ticks);
    VisitOn(2027, 1, 1);
    EXPECT_EQ(Faces(), "UUCL") << "New Year's Day follows the last of December";
    Tap(2);
    Tap(2);
    // Reads the saved record, so the vehicle must have been unlocked in the save by the tap
    // itself.
    const std::optional<ShipStats> tank = ShipStats::Load("German_PanzerIV");
    ASSERT_TRUE(tank);
    EXPECT_TRUE(tank->Unlocked);

    VisitOn(2027, 1, 2);
    Tap(3);
    EXPECT_EQ(Faces(), "UUUU");
    // The first and the last card together: 100 + 300. The account is fetched anew because the
    // reference at the top was taken before the restart.
    EXPECT_EQ(Account::Instance().SoftCurrency(), 400);
    EXPECT_EQ(Account::Instance().HardCurrency(), 5);
    VisitOn(2027, 1, 3);
    Tap(3);
    EXPECT_EQ(Faces(), "UUUU") << "a finished run has nothing more to give";
    EXPECT_EQ(Account::Instance().SoftCurrency(), 400);
    // The time kept is local, 10:00 UTC plus two hours, and it is still that of the visit on 1
    // January: the visits on the 2nd and 3rd have not replaced it.
    EXPECT_EQ(PlayerPrefsLoadSave().GetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX, ""),
              "01/01/2027 12:00:00");
}

TEST_F(DailyLoginRewardTest, AFinishedRunCanBeClaimedToItsLastDayAndStartsOverTheNextDay) {
    for (int day = 1; day <= 4; ++day) {
        VisitOn(2027, 3, day, "ResetAfterMaxDays: true");
        // The day of the month counts from 1 and the cards from 0, so 3 March claims card 2.
        Tap(day - 1);
    }
    EXPECT_EQ(Faces(), "UUUU");
    VisitOn(2027, 3, 5, "ResetAfterMaxDays: true");
    EXPECT_EQ(Faces(), "CLLL");
}

TEST_F(DailyLoginRewardTest, AnAbsenceStartsTheCountOverWhenAskedTo) {
    VisitOn(2027, 3, 1, "ResetAfterAbscence: true");
    VisitOn(2027, 3, 2, "ResetAfterAbscence: true");
    // The first card was not claimed on its day and still waits beside the second.
    EXPECT_EQ(Faces(), "CCLL");
    Tap(0);
    // The 3rd and 4th are missed. The count starts over, and with it go the claimed first card and
    // the second one that was still waiting.
    VisitOn(2027, 3, 5, "ResetAfterAbscence: true");
    EXPECT_EQ(Faces(), "CLLL") << "the day of the return is the first of a new run";
    VisitOn(2027, 3, 5, "ResetAfterAbscence: true");
    EXPECT_EQ(Faces(), "CLLL");
}

TEST_F(DailyLoginRewardTest, AGrantedVehicleKeepsWhatWasFittedToIt) {
    ShipStats fitted;
    fitted.SkinId = "Winter";
    fitted.FlagId = "wolf";
    fitted.SpecialGunId = "Flamer";
    // Saved before the first visit, so the reward meets an existing record and has to change it
    // instead of writing a new one over it.
    fitted.Save("German_PanzerIV");
    for (int day = 1; day <= 3; ++day)
        VisitOn(2027, 3, day);
    // Only the vehicle's card is claimed; the two before it are left waiting and do not stand in
    // its way.
    Tap(2);
    const std::optional<ShipStats> tank = ShipStats::Load("German_PanzerIV");
    ASSERT_TRUE(tank);
    EXPECT_TRUE(tank->Unlocked);
    EXPECT_EQ(tank->SkinId, "Winter");
    EXPECT_EQ(tank->FlagId, "wolf");
    EXPECT_EQ(tank->SpecialGunId, "Flamer");
    // The upgrades are the exception to what is kept: the reward raises them to the highest level.
    for (const UpgradeSlotInfo& slot : tank->Upgrades)
        EXPECT_EQ(slot.Level, ShipStats::MaxLevel);
}

TEST_F(DailyLoginRewardTest, ADamagedSavedTimeIsLoggedAndTheScreenGoesQuietlyWithItsListeners) {
    PlayerPrefsLoadSave().SetInt(DailyRewardService::REWARDED_DAY_PREFIX, 2);
    // Day 32, month 13 and hour 99 are all out of range, so no reading of the text yields a date.
    PlayerPrefsLoadSave().SetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX, "32/13/2027 99:00:00");
    VisitOn(2027, 3, 1);
    // Takes the errors out of the log, so the check at the end sees only what the later steps add.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("is no date")));
    screen->GetOwner().Destroy();
    screen = nullptr;
    RunFrames();
    // Raised after the screen is gone: a listener it had left behind would be called here on a
    // destroyed object.
    Taldorin::TimeTools::TimeEvents::UpdateTime(1, Date(), true);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
