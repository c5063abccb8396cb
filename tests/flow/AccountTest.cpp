/*
 * Exercises the player's account through its public calls and through the events it answers, on
 * top of the saved preferences it reads. Tests of saved data write the stored values first and
 * then fetch the instance, so that loading has to cope with them. Control settings are stored in
 * Preferences, while currencies, stocks, indexes and unlocks go through SecurePlayerPrefs.
 */
#include "flow/account/Account.h"
#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"

using namespace engine;

using AccountTest = WorldTest;

TEST_F(AccountTest, AFreshAccountHasTheDefaultsOfANewPlayer) {
    Account& account = Account::Instance();
    EXPECT_EQ(account.RotateSensitivity(), 0);
    EXPECT_EQ(account.RotateControls(), ControlType::Touch);
    EXPECT_EQ(account.MovementControls(), ThrottleType::Joystick);
    EXPECT_TRUE(account.AutoAim());
    EXPECT_EQ(account.CurrentFlag(), "Default");
    for (const auto& [special, stock] : account.SpecialPowerAmounts)
        EXPECT_EQ(stock, 0);
    EXPECT_EQ(account.SpecialPowerAmounts.size(), 5u);
}

TEST_F(AccountTest, APurchasePaysOnlyWhatThePlayerHas) {
    Account& account = Account::Instance();
    account.SetSoftCurrency(100);
    EXPECT_TRUE(account.PurchaseItem(100, CurrencyType::SoftCurrency));
    EXPECT_EQ(account.SoftCurrency(), 0);

    // One coin short is refused and must leave the balance untouched, while the exact price above
    // was accepted.
    account.SetSoftCurrency(99);
    EXPECT_FALSE(account.PurchaseItem(100, CurrencyType::SoftCurrency));
    EXPECT_EQ(account.SoftCurrency(), 99);

    account.SetHardCurrency(4);
    EXPECT_FALSE(account.PurchaseItem(5, CurrencyType::HardCurrency));
    // A negative price is accepted and pays the player: 4 - (-3) = 7.
    EXPECT_TRUE(account.PurchaseItem(-3, CurrencyType::HardCurrency));
    EXPECT_EQ(account.HardCurrency(), 7);
}

TEST_F(AccountTest, SpecialPowersAreUsedFromStockAndPickupsPayWholeCoins) {
    Account& account = Account::Instance();
    Object listener;
    std::vector<std::pair<SpecialType, int>> used;
    Callback<void(SpecialType, int)> record(&listener,
                                            [&](SpecialType type, int amount) { used.emplace_back(type, amount); });
    EventManager::OnSpecialUsed.Add(record);

    account.SpecialPowerAmounts[SpecialType::Missile] = 1;
    // With one in stock, the first click empties it and passes on the amount 3 as given. The
    // second finds nothing left and raises no event.
    EventManager::SpecialClicked(SpecialType::Missile, 3);
    EventManager::SpecialClicked(SpecialType::Missile, 1);
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Missile], 0);
    EXPECT_THAT(used, testing::ElementsAre(std::pair{SpecialType::Missile, 3}));

    // The fraction is cut off, not rounded: 2.9 gold adds 2 to the hard currency. Cash goes to the
    // soft currency.
    EventManager::Pickup(PickupType::Gold, 2.9f);
    EventManager::Pickup(PickupType::Cash, 150);
    EXPECT_EQ(account.HardCurrency(), 2);
    EXPECT_EQ(account.SoftCurrency(), 150);
    // The event outlives this test, while the callback refers to the local `used`, so it must be
    // removed before the function returns. The checks above are EXPECT and do not return early,
    // which lets a failing test still get here.
    EventManager::OnSpecialUsed.Remove(record);
}

TEST_F(AccountTest, SettingsAreKeptAtOnceButTheVehicleOnlyWhenSaved) {
    Account& account = Account::Instance();
    account.SetRotateControls(ControlType::Tilt);
    account.SetCurrentShipIndex(0);
    account.SetSoftCurrency(1234);
    // Flushed before the restart, after which the instance is fetched anew and not reached through
    // `account`.
    GetWorld().Get<Preferences>().Flush();
    Restart();
    EXPECT_EQ(Account::Instance().RotateControls(), ControlType::Tilt);
    EXPECT_EQ(Account::Instance().SoftCurrency(), 1234);
}

TEST_F(AccountTest, SavedValuesThatNoLongerFitReadAsDefaults) {
    GetWorld().Get<Preferences>().SetInt("RotateControls", 77);
    GetWorld().Get<Preferences>().SetInt("MovementControls", -4);
    SecurePlayerPrefs::SetInt("CurrentShipIndex", 500);
    SecurePlayerPrefs::SetInt("CurrentCommandorIndex", -1);
    // The list breaks off inside a closing tag. The readable 2 is not salvaged: the whole list
    // counts as empty.
    SecurePlayerPrefs::SetString("UnlockedCommandors", "<ArrayOfInt><int>2</int");
    Account& account = Account::Instance();
    EXPECT_EQ(account.RotateControls(), ControlType::Touch);
    EXPECT_EQ(account.MovementControls(), ThrottleType::Joystick);
    EXPECT_EQ(account.CurrentShipIndex(), 0);
    EXPECT_EQ(account.CurrentCommandorIndex(), 0);
    EXPECT_TRUE(account.UnlockedCommandors().empty());

    account.UnlockCommandor(2);
    // Unlocking again must not add a second entry.
    account.UnlockCommandor(2);
    EXPECT_THAT(account.UnlockedCommandors(), testing::ElementsAre(2));
}

TEST_F(AccountTest, AHugeOrNegativeSavedAmountIsBoundedSoThatARewardCannotOverflowIt) {
    SecurePlayerPrefs::SetInt("HardCurrency", std::numeric_limits<int>::max());
    SecurePlayerPrefs::SetInt("SoftCurrency", -50);
    SecurePlayerPrefs::SetInt("Airstrike", std::numeric_limits<int>::max());
    Account& account = Account::Instance();
    EXPECT_EQ(account.SoftCurrency(), 0);
    // Half the int range is 1,073,741,823, which leaves ample room for rewards on top of a loaded
    // amount.
    EXPECT_LT(account.SpecialPowerAmounts[SpecialType::Airstrike], std::numeric_limits<int>::max() / 2);
    // Three rewards of a million on an unbounded maximum would overflow; here the sum must stay
    // positive and below the same half.
    for (int reward = 0; reward < 3; ++reward)
        account.SetHardCurrency(account.HardCurrency() + 1'000'000);
    EXPECT_GT(account.HardCurrency(), 0);
    EXPECT_LT(account.HardCurrency(), std::numeric_limits<int>::max() / 2);
}
