/*
 * Grants what each kind of product gives and keeps the mark that it was bought. The shop calls
 * ProductPurchase and then SetIsPurchased; OnProductPurchase makes the same two calls for code
 * that goes round the shop. The currency and starter pack grants change the Account, while a ship
 * goes through GarageMenu. DefaultProduct grants nothing, so kinds that do not override it only
 * get marked.
 */
#include "meta/shop/IAPProduct.h"

#include "core/storage/PlayerPrefsLoadSave.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "flow/account/Account.h"
#include "meta/garage/GarageMenu.h"
#include "meta/shop/treasury/TreasuryItemsData.h"

using namespace engine;

namespace Taldorin::IAP {

void PlatformId::Describe(TypeBuilder<PlatformId>& type) {
    type.Field("Id", &PlatformId::Id);
    type.Field("Platform", &PlatformId::Platform);
}

void IAPIds::Describe(TypeBuilder<IAPIds>& type) {
    type.Field("GlobalId", &IAPIds::GlobalId);
    type.Field("PlatformIds", &IAPIds::PlatformIds);
}

}

namespace Taldorin::IAP::Products {

void IAPProduct::Describe(TypeBuilder<IAPProduct>& type) {
    type.Field("ProductId", &IAPProduct::ProductId);
    type.Field("productGroup", &IAPProduct::productGroup);
    type.Field("GlobalPlatformId", &IAPProduct::GlobalPlatformId);
    type.Field("platformIds", &IAPProduct::platformIds);
}

std::string IAPProduct::SaveKey() const {
    // With the id "gold_1" and the group "gold" the key is "IAPProduct_gold"; without a group it
    // is "IAPProduct_gold_1". Changing the id or group in the content therefore loses sight of
    // marks saved before, and an ungrouped product whose id equals a group's name shares that
    // group's mark.
    return "IAPProduct_" + (productGroup.empty() ? ProductId : productGroup);
}

bool IAPProduct::IsPurchased() const {
    // A key that was never written reads as 0, so the product counts as not bought.
    return PlayerPrefsLoadSave().GetInt(SaveKey(), 0) == 1;
}

void IAPProduct::SetIsPurchased(bool value) {
    PlayerPrefsLoadSave().SetInt(SaveKey(), value ? 1 : 0);
}

void IAPProduct::OnProductPurchase() {
    // IAPManager::ProductPurchase repeats these two steps instead of calling this, so a step added
    // here does not reach purchases made through the shop.
    ProductPurchase();
    SetIsPurchased(true);
}

void DefaultProduct::LocalizationSettings::Describe(TypeBuilder<LocalizationSettings>& type) {
    type.Field("UseLocalizedTitel", &LocalizationSettings::UseLocalizedTitel);
    type.Field("UseLocalizedPrice", &LocalizationSettings::UseLocalizedPrice);
    type.Field("UseLocalizedDescription", &LocalizationSettings::UseLocalizedDescription);
}

void DefaultProduct::Describe(TypeBuilder<DefaultProduct>& type) {
    type.Base<IAPProduct>();
    type.Field("ShowUI", &DefaultProduct::ShowUI);
    type.Field("localisationSettings", &DefaultProduct::localisationSettings);
    type.Field("Titel", &DefaultProduct::Titel);
    type.Field("Price", &DefaultProduct::Price);
    type.Field("Sprite", &DefaultProduct::Sprite);
    type.Field("Description", &DefaultProduct::Description);
}

void NoAdsProduct::Describe(TypeBuilder<NoAdsProduct>& type) {
    type.Base<DefaultProduct>();
}

void SpecialOfferProduct::Describe(TypeBuilder<SpecialOfferProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("discount", &SpecialOfferProduct::discount);
}

}

namespace Keelward::IAP {

void HardCurrencyProduct::Describe(TypeBuilder<HardCurrencyProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("Amount", &HardCurrencyProduct::Amount);
}

void HardCurrencyProduct::ProductPurchase() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + Amount);
}

void SoftCurrencyProduct::Describe(TypeBuilder<SoftCurrencyProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("Amount", &SoftCurrencyProduct::Amount);
}

void SoftCurrencyProduct::ProductPurchase() {
    Account& account = Account::Instance();
    account.SetSoftCurrency(account.SoftCurrency() + Amount);
}

// curInfo and curRewards are left out of the description, unlike the settings of the product.
void IAPCurrencyProduct::Describe(TypeBuilder<IAPCurrencyProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("DiscountUIText", &IAPCurrencyProduct::DiscountUIText);
    type.Field("Amount", &IAPCurrencyProduct::Amount);
    type.Field("TreasuryItemsData", &IAPCurrencyProduct::TreasuryItemsData);
    type.Field("FreeChestIndex", &IAPCurrencyProduct::FreeChestIndex);
}

void IAPCurrencyProduct::ProductPurchase() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + Amount);
    // The total grows with each purchase and is separate from the balance: 500 bought before and
    // an Amount of 200 make 700, however much has been spent. HardCurrencyProduct adds to the
    // balance without touching this total.
    SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0) + Amount);
}

void ShipProduct::Describe(TypeBuilder<ShipProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("ShipName", &ShipProduct::ShipName);
}

void ShipProduct::ProductPurchase() {
    // Fully upgraded, but with whatever was fitted to it before.
    Taldorin::Garage::GarageMenu::UnlockVehicle(ShipName, true);
}

void StarterPackProduct::SpecialPowerItem::Describe(TypeBuilder<SpecialPowerItem>& type) {
    type.Field("SpecialType", &SpecialPowerItem::SpecialType);
    type.Field("Amount", &SpecialPowerItem::Amount);
}

void StarterPackProduct::Describe(TypeBuilder<StarterPackProduct>& type) {
    type.Base<DefaultProduct>();
    type.Field("HardCurrency", &StarterPackProduct::HardCurrency);
    type.Field("SoftCurrency", &StarterPackProduct::SoftCurrency);
    type.Field("SpecialPowerItems", &StarterPackProduct::SpecialPowerItems);
}

void StarterPackProduct::ProductPurchase() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + HardCurrency);
    account.SetSoftCurrency(account.SoftCurrency() + SoftCurrency);
    // The charges go straight into the account's table and not through a setter, so the save and
    // the change notice follow by hand, once the last item is in. Two items of one kind add up.
    for (const SpecialPowerItem& item : SpecialPowerItems)
        account.SpecialPowerAmounts[item.SpecialType] += item.Amount;
    account.Save();
    account.AccountChanged();
}

}
