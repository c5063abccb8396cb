/*
 * Buys from the catalogue through IAPManager itself, without buttons or videos, and checks what
 * the different kinds of product grant. One purchase shows in several places: the account, a saved
 * mark, the OnPurchase event and, for a vehicle, the saved ship stats and the list of the open
 * garage. Requests for products that do not exist go to OnFail instead.
 */
#include "core/data/ShipStats.h"
#include "core/storage/PlayerPrefsLoadSave.h"
#include "flow/account/Account.h"
#include "meta/garage/GarageMenu.h"
#include "meta/shop/IAPManager.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::IAP;
using namespace Taldorin::IAP::Products;
using namespace Keelward::IAP;

namespace {

/// The menu scene with the shop's catalogue as it ships.
class ShopTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene("GUI");
        RunFrames(2);
    }
    IAPManager& Shop() { return IAPManager::Instance(); }
};

TEST_F(ShopTest, AGrantMarksTheWholeGroupBoughtAndIsAnnouncedOnce) {
    std::vector<std::string> bought;
    Shop().OnPurchase.Add(Callback<void(Ref<IAPProduct>)>(
        nullptr,
        std::function<void(Ref<IAPProduct>)>([&](Ref<IAPProduct> product) { bought.push_back(product->ProductId); })));
    const Ref<HardCurrencyProduct> small = Shop().GetProduct<HardCurrencyProduct>("gold_small");
    ASSERT_TRUE(small);
    EXPECT_FALSE(Shop().GetProduct("gold_large")->IsPurchased());

    Shop().BuyProduct("gold_small");
    // The amount is read from the product, so a new price list does not break the test.
    EXPECT_EQ(Account::Instance().HardCurrency(), small->Amount);
    EXPECT_THAT(bought, testing::ElementsAre("gold_small"));
    EXPECT_TRUE(Shop().GetProduct("gold_large")->IsPurchased()) << "one group, one mark";
    // The mark is saved under the group's name, which is why one purchase makes every pack of the
    // group count as bought.
    EXPECT_EQ(PlayerPrefsLoadSave().GetInt("IAPProduct_gold", 0), 1);
    // Buying gold already turns advertisements off, before the product made for that is bought.
    EXPECT_FALSE(Account::Instance().CanShowAd());

    Shop().BuyProduct("no_ads");
    EXPECT_EQ(PlayerPrefsLoadSave().GetInt("IAPProduct_no_ads", 0), 1) << "no group: its own id";
    TakeErrors();
}

TEST_F(ShopTest, UnknownProductsFailWithoutGrantingAndKindsAreExact) {
    std::vector<std::string> failures;
    Shop().OnFail.Add(Callback<void(std::string, Ref<IAPProduct>)>(
        nullptr, std::function<void(std::string, Ref<IAPProduct>)>(
                     [&](std::string message, Ref<IAPProduct>) { failures.push_back(message); })));
    Shop().BuyProduct("nothing_such");
    // Products can be asked for by name or by index, and each way has its own message when nothing
    // is found.
    Shop().BuyProduct(999);
    EXPECT_THAT(failures, testing::ElementsAre("ProcessPurchase: FAIL. Unrecognized product name: nothing_such",
                                               "ProcessPurchase: FAIL. Unrecognized product index: 999"));
    EXPECT_EQ(Account::Instance().HardCurrency(), 0);
    for (const Ref<HardCurrencyProduct>& each : Shop().GetIAPProducts<HardCurrencyProduct>())
        EXPECT_NE(each->ProductId, "gold_chest") << "a derived kind is not listed";
    // The group is looked up by its name and not by kind.
    EXPECT_EQ(Shop().GetProductGroup("gold").size(), 4u);
}

TEST_F(ShopTest, AVehicleFromTheShopComesFullyUpgradedWithWhatWasFittedAndTheGarageTakesItOver) {
    ::ShipStats fitted = CharacterShip::CreateDefaultShipsStats(false);
    fitted.SkinId = "Olive";
    fitted.SpecialGunId = "SpecialA1";
    // Saved before the purchase, so that the grant finds a skin and a special gun that it has to
    // carry over into the upgraded vehicle.
    fitted.Save("Mech_DLC1");
    Shop().BuyProduct("mech_strider");
    const std::optional<::ShipStats> saved = ShipStats::Load("Mech_DLC1");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Unlocked);
    EXPECT_EQ(saved->SkinId, "Olive");
    EXPECT_EQ(saved->SpecialGunId, "SpecialA1");
    for (const UpgradeSlotInfo& slot : saved->Upgrades)
        EXPECT_EQ(slot.Level, 5);
    const auto& items = Taldorin::Garage::GarageMenu::Find()->Items();
    // The garage was already loaded when the purchase was made, so its own copy of the stats has
    // to be unlocked too and not just the saved one.
    const auto found =
        std::find_if(items.begin(), items.end(), [](auto& item) { return item->ShipID() == "Mech_DLC1"; });
    ASSERT_NE(found, items.end());
    EXPECT_TRUE((*found)->ShipStats().Unlocked);
    TakeErrors();
}

TEST_F(ShopTest, AStarterPackGivesBothCurrenciesAndItsPowers) {
    const Ref<StarterPackProduct> pack = Shop().GetProduct<StarterPackProduct>("starter_pack");
    ASSERT_TRUE(pack);
    // The count is taken first, since the player may already hold some torpedoes; both currencies
    // are expected to start at zero.
    const int torpedoes = Account::Instance().SpecialPowerAmounts[SpecialType::Torpedo];
    Shop().BuyProduct(pack);
    EXPECT_EQ(Account::Instance().HardCurrency(), pack->HardCurrency);
    EXPECT_EQ(Account::Instance().SoftCurrency(), pack->SoftCurrency);
    EXPECT_EQ(Account::Instance().SpecialPowerAmounts[SpecialType::Torpedo], torpedoes + 5);
    TakeErrors();
}

}
