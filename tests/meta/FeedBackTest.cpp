/*
 * Sends rewards flying as icons to two counters and checks how the amount is divided, when the
 * account is credited and that no part is lost or paid twice. Reward prepares the settings, and
 * the static spawnFeedback hands them to the manager that SetUp has built. The rule behind the
 * tests is that credited and still owed money add up to the reward, through a pause, the end of
 * the manager and a killed game. What is owed is kept in SecurePlayerPrefs, where the next manager
 * finds it.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "flow/account/Account.h"
#include "meta/rewards/feedback/FeedBackManager.h"
#include "meta/rewards/feedback/FeedBackObject.h"
#include "support/WorldTest.h"

using namespace engine;
using FeedBackType = FeedBackInfo::FeedBackType;

namespace {

/// A fly-in from the middle of a small interface to two counters at its top.
class FeedBackTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The template has to exist before the manager is built, because the manager names it as
        // its icon.
        AddContent("templates/Test/Coin.yaml", "{name: Coin, FeedBackObject: {}}");
        Build(R"(
- {name: Gold, position: [100, 400, 0]}
- {name: Cash, position: [300, 400, 0]}
- name: FeedBack
  FeedBackManager: {feedbackObject: /Test/Coin, goldPosition: Gold, cashPosition: Cash, PixelsPerUnit: 10}
)");
        account = &Account::Instance();
        // Both balances start at zero, so each later balance is exactly what the rewards have
        // paid.
        account->SetHardCurrency(0);
        account->SetSoftCurrency(0);
    }

    /// A reward of `amount` from well below the counters, quick enough to land in a few seconds.
    static FeedBackInfo Reward(FeedBackType type, std::uint64_t amount) {
        // The setters chain, so a test can add a limit or a callback to the result. Icons leave
        // 0.1 seconds apart, which makes 20 of them take about two seconds to depart.
        return FeedBackInfo()
            .setType(type)
            .setAmount(amount)
            .setStartPosition(Vec3(20, 10, 0))
            .setSpeed(40)
            .setSpread(0)
            .setCurveOffsetX(5)
            .setCurveOffsetY(3)
            .setTimeBetweenDeploy(0.1f);
    }

    Account* account = nullptr;
};

TEST_F(FeedBackTest, IconsCarryEqualSharesAndTheRestIsCreditedAtOnce) {
    struct Case {
        bool limit;
        int limitAmount;
        std::uint64_t amount;
        int icons;
        std::uint64_t share;
        std::uint64_t rest;
    };
    // With 45 and a limit of 20, each of 20 icons carries 45 / 20 = 2 in whole numbers, and 45 -
    // 40 = 5 are left over. A limit of 0 means no icons at all, so the whole 9 is the rest;
    // without a limit, 7 makes 7 icons of 1.
    for (const Case& c : {Case{false, 0, 7, 7, 1, 0}, Case{true, 20, 20, 20, 1, 0}, Case{true, 20, 21, 20, 1, 1},
                          Case{true, 20, 45, 20, 2, 5}, Case{true, 0, 9, 0, 0, 9}}) {
        const FeedBackInfo info =
            Reward(FeedBackType::Gold, c.amount).setLimitFeedback(c.limit).setLimitAmount(c.limitAmount);
        EXPECT_EQ(FeedBackManager::calculateSpawnAmount(info), c.icons) << c.amount;
        // Without icons there is no share to work out, as the amount would be divided by zero.
        if (c.icons > 0) {
            EXPECT_EQ(FeedBackManager::calculateAmountPerFeedbackObject(info), c.share) << c.amount;
        }
        EXPECT_EQ(FeedBackManager::LostCurrency(info), c.rest) << c.amount;
    }
}

TEST_F(FeedBackTest, TheCounterRisesAsIconsLandAndReachesTheWholeReward) {
    int arrived = 0;
    FeedBackManager::spawnFeedback(Reward(FeedBackType::Gold, 45)
                                       .setLimitFeedback(true)
                                       .setLimitAmount(20)
                                       .addOnArriveCallback([&](FeedBackObject&) { ++arrived; }));
    // By now the last of the 20 icons has left. The balance is the 5 left over plus 2 for each
    // icon landed, hence odd, and below 45 while some are still flying.
    RunSeconds(2.05);
    EXPECT_EQ(account->HardCurrency() % 2, 1) << "the odd five are credited once the last icon has left";
    EXPECT_LT(account->HardCurrency(), 45);
    ASSERT_TRUE(RunUntil([&] { return arrived == 20; }, 30));
    RunFrames(2);
    EXPECT_EQ(account->HardCurrency(), 45);
    EXPECT_EQ(account->SoftCurrency(), 0);
}

TEST_F(FeedBackTest, APausedGameHoldsTheIconsAndNothingOfNoTypeOrAmountFlies) {
    // At scale 0 no game time passes, so 20 seconds of frames must bring in nothing. The cash
    // lands once the scale is back at 1, while the reward of type None pays into neither balance.
    GetWorld().GetClock().SetScale(0);
    FeedBackManager::spawnFeedback(Reward(FeedBackType::Cash, 3));
    FeedBackManager::spawnFeedback(Reward(FeedBackType::None, 3));
    FeedBackManager::spawnFeedback(Reward(FeedBackType::Gold, 0));
    RunSeconds(20);
    EXPECT_EQ(account->SoftCurrency(), 0);
    GetWorld().GetClock().SetScale(1);
    RunSeconds(20);
    EXPECT_EQ(account->SoftCurrency(), 3);
    EXPECT_EQ(account->HardCurrency(), 0);
}

TEST_F(FeedBackTest, ARewardStillInFlightIsCreditedOnceWhenTheManagerGoes) {
    FeedBackManager::spawnFeedback(Reward(FeedBackType::Cash, 30).setLimitFeedback(true).setLimitAmount(20));
    RunSeconds(0.5);
    // Ends the manager while icons are under way. It has to credit all that is outstanding, and
    // the 20 seconds afterwards show that no icon pays a second time.
    GetWorld().FindByName("FeedBack")->Destroy();
    RunFrames(2);
    EXPECT_EQ(account->SoftCurrency(), 30);
    RunSeconds(20);
    EXPECT_EQ(account->SoftCurrency(), 30);
}

TEST_F(FeedBackTest, WhatIsInFlightIsInTheSaveSoThatAGameKilledMeanwhileCreditsItOnceAtItsNextStart) {
    FeedBackManager::spawnFeedback(Reward(FeedBackType::Cash, 30).setLimitFeedback(true).setLimitAmount(20));
    RunSeconds(0.5);
    // Both are read with no frame between them, since an icon landing in that gap would shift
    // money from one to the other.
    const int landed = account->SoftCurrency();
    const int flying = SecurePlayerPrefs::GetInt("FlyInOwedCash");
    EXPECT_GT(flying, 0);
    EXPECT_EQ(landed + flying, 30);

    // What a game killed at this moment leaves on the disk, where an orderly end would have credited the rest.
    Restart();
    account = &Account::Instance();
    // Balance and debt are put back to the moment before the restart, which undoes whatever the
    // restart itself has credited.
    account->SetSoftCurrency(landed);
    SecurePlayerPrefs::SetInt("FlyInOwedCash", flying);
    // No counters are named this time: paying an old debt needs no icon to fly.
    const std::string manager = "{name: FeedBack, FeedBackManager: {feedbackObject: /Test/Coin}}";
    Build(manager);
    EXPECT_EQ(account->SoftCurrency(), 30);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("FlyInOwedCash"), 0);
    // A second start must find the debt cleared; were it still in the save, the balance would rise
    // above 30.
    Restart();
    Build(manager);
    EXPECT_EQ(Account::Instance().SoftCurrency(), 30);
}

TEST_F(FeedBackTest, AReusedIconRunsOnlyTheActionsOfItsOwnFlight) {
    int firstTravels = 0;
    int secondTravels = 0;
    FeedBackManager::spawnFeedback(
        Reward(FeedBackType::Gold, 1).addOnTravelCallback([&](SceneObject&) { ++firstTravels; }));
    RunSeconds(20);
    ASSERT_EQ(account->HardCurrency(), 1);
    // The first flight is over, so this count must never grow again, even if a later flight uses
    // the same icon with its old callback still attached.
    const int travelledBefore = firstTravels;
    EXPECT_GT(travelledBefore, 0);
    for (int i = 0; i < 4; ++i)
        FeedBackManager::spawnFeedback(
            Reward(FeedBackType::Gold, 1).addOnTravelCallback([&](SceneObject&) { ++secondTravels; }));
    RunSeconds(20);
    EXPECT_EQ(firstTravels, travelledBefore);
    EXPECT_GT(secondTravels, 0);
    EXPECT_EQ(account->HardCurrency(), 5);
}

TEST_F(FeedBackTest, APathRisingToItsCounterBendsToTheCurvesSideAndAFallingOneByAboutTwo) {
    // Nothing has been spawned, so the icons are still switched off and the search has to include
    // inactive objects.
    FeedBackObject& icon = *GetWorld().FindByName("FeedBack")->FindInChildren<FeedBackObject>(Search::IncludeInactive);
    for (int i = 0; i < 20; ++i) {
        // The point halfway along the straight line is (15, 25) for both paths. The rising one
        // passes 3 below it, the falling one 7 to the right and 3 above; the repeated calls must
        // all stay within 0.5 of that.
        const Vec3 rising = icon.calculateCurvePosition(Vec3(20, 10, 0), Vec3(10, 40, 0), -5, 3, 0.5f);
        EXPECT_NEAR(rising.x, 15, 0.5f);
        EXPECT_NEAR(rising.y, 22, 0.5f);
        const Vec3 falling = icon.calculateCurvePosition(Vec3(20, 40, 0), Vec3(10, 10, 0), -5, 3, 0.5f);
        EXPECT_NEAR(falling.x, 22, 0.5f);
        EXPECT_NEAR(falling.y, 28, 0.5f);
    }
}

}
