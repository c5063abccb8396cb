/*
 * Runs the garage's vehicle carousel: it spawns one holder for each shop vehicle, shows the
 * current one with its name, lock state, prices and camera, and sells it. Showing a vehicle makes
 * it the account's current one, but the choice is saved only if the vehicle is owned. Purchases
 * made here and unlocks granted from elsewhere both end in ItemPurchased, which writes the ship's
 * stats and updates the screen. UnlockVehicle also works with no garage present, as it writes to
 * the save first.
 */
#include "meta/garage/GarageMenu.h"

#include "combat/cameras/ShopCamera.h"
#include "core/data/Database.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"

using namespace engine;
using namespace Taldorin::UI;
using Taldorin::Utility::UtilityFunctions;

namespace Taldorin::Garage {

namespace {

constexpr const char* CarouselId = "Shop";

}

void GarageMenu::Describe(TypeBuilder<GarageMenu>& type) {
    type.Base<ItemSelect<GaragePlayer>>();
    type.Field("BoatTemplate", &GarageMenu::BoatTemplate);
    type.Field("ItemName", &GarageMenu::ItemName);
    type.Field("ShopCamera", &GarageMenu::ShopCamera);
    type.Field("HardCurrencyButton", &GarageMenu::HardCurrencyButton);
    type.Field("SoftCurrencyButton", &GarageMenu::SoftCurrencyButton);
    type.Field("ShopMenu", &GarageMenu::ShopMenu);
    type.Field("ItemUnlocked", &GarageMenu::ItemUnlocked);
    type.Field("Itemlocked", &GarageMenu::Itemlocked);
    type.Field("IAPOnly", &GarageMenu::IAPOnly);
    type.Field("IAPOnlyInvert", &GarageMenu::IAPOnlyInvert);
    type.Field("DailyRewards", &GarageMenu::DailyRewards);
    type.Field("AdOffer", &GarageMenu::AdOffer);
    type.Method("ItemPurchased", &GarageMenu::ItemPurchased);
}

// The result can be empty when no garage is present, so callers must test it.
Ref<GarageMenu> GarageMenu::Find() {
    return GetInstance(CarouselId).As<GarageMenu>();
}

void GarageMenu::OnWake() {
    ItemSelect::OnWake();
    if (HardCurrencyButton)
        HardCurrencyButton->onClick.Add(this, [this] { BuyItemCurrency(CurrencyType::HardCurrency); });
    if (SoftCurrencyButton)
        SoftCurrencyButton->onClick.Add(this, [this] { BuyItemCurrency(CurrencyType::SoftCurrency); });
}

void GarageMenu::OnFirstFrame() {
    // Set before the base's first frame runs, so that the carousel starts from the account's
    // vehicle.
    _currentItemIndex = Account::Instance().CurrentShipIndex();
    ItemSelect::OnFirstFrame();
    // The request is cleared as it is met, so the mission screen opens once and not on every later
    // visit to the garage.
    if (const Ref<LoadInScenes> loader = LoadInScenes::UnSafeInstance(); loader && loader->ShowMissionScreen) {
        loader->ShowMissionScreen = false;
        if (const Ref<MenuManager> menus = MenuManager::Instance())
            menus->OpenMenu("Missions", true, true);
    }
    ++_menuLoadCount;
    // Shown when the count is a multiple of three, such as 3 or 6, and hidden at 4 and 5.
    if (AdOffer)
        AdOffer->SetActive(_menuLoadCount % 3 == 0);
}

// A place in the returned list counts shop vehicles only. If the second of three tanks is not a
// shop item, the third gets place 1, so these places must not be used to index the database's
// tanks.
std::vector<Ref<GaragePlayer>> GarageMenu::SpawnShopItems() {
    std::vector<Ref<GaragePlayer>> spawned;
    if (!BoatTemplate)
        return spawned;
    for (const Database::Tank& tank : Database::Instance().Tanks) {
        if (!tank.ShopItem)
            continue;
        SceneObject& holder =
            ItemParent ? GetWorld().Spawn(*BoatTemplate, *ItemParent) : GetWorld().Spawn(*BoatTemplate);
        holder.SetName(tank.ID);
        // The search includes inactive objects, so the player component is found even on a child
        // that is switched off.
        const Ref<GaragePlayer> player = holder.FindInChildren<GaragePlayer>(Search::IncludeInactive);
        // All holders come from the same template, so one without the component means that the
        // rest would lack it too, and spawning stops here.
        if (!player) {
            LogError("The garage's vehicle holder has no GaragePlayer");
            holder.Destroy();
            return spawned;
        }
        // A kinematic body is not moved by gravity or collisions, so the vehicle stays where it is
        // placed.
        if (const Ref<Body> body = holder.Find<Body>())
            body->SetKinematic(true);
        player->SpawnShip(tank.ID);
        holder.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
        holder.GetTransform().SetLocalPosition(Vec3(0));
        holder.SetActive(false);
        spawned.push_back(player);
    }
    return spawned;
}

void GarageMenu::ShowItem(int index) {
    // The base switches the item first; everything below reads the new one through CurrentItem.
    ItemSelect::ShowItem(index);
    const Ref<GaragePlayer> item = CurrentItem();
    if (!item)
        return;
    const Ref<::PlayerShipData> data = item->PlayerShipData();
    if (ItemName && data)
        ItemName->SetText(data->DisplayName());
    // An owned vehicle passes false for all three, so its shop-only and daily-reward marks no
    // longer count.
    if (item->ShipStats().Unlocked)
        LockedEvent(false, false, false);
    else
        LockedEvent(true, data && data->IAPOnly, data && data->DailyRewards);
    SetPurchaseButtons();
    item->ResetAllMaterials();
    // Looked up on the main camera only while none is set, then kept for the next vehicles.
    if (!ShopCamera)
        if (const Ref<Camera> main = Camera::Main(GetWorld()))
            ShopCamera = main->GetOwner().Find<::ShopCamera>();
    if (ShopCamera && data)
        ShopCamera->SetCameraSettings(data->ShopCameraSettings);
    Account& account = Account::Instance();
    // Locked vehicles become current too, so that they can be viewed. SaveShipIndex takes no
    // index, so this must come before it.
    account.SetCurrentShipIndex(index);
    // The next run starts on the last vehicle that the player owned.
    if (item->ShipStats().Unlocked)
        account.SaveShipIndex();
}

// IAPOnlyInvert is not simply the opposite of IAPOnly. A locked shop-only vehicle raises true and
// false for the two, and a locked vehicle with a plain price false and true. A locked daily reward
// raises false for both, which leaves only the DailyRewards event true beside Itemlocked.
void GarageMenu::LockedEvent(bool value, bool shopOnly, bool dailyRewards) {
    ItemUnlocked.Raise(!value);
    Itemlocked.Raise(value);
    IAPOnly.Raise(dailyRewards ? false : shopOnly);
    IAPOnlyInvert.Raise(dailyRewards ? !value : !shopOnly);
    DailyRewards.Raise(dailyRewards);
}

void GarageMenu::SetPurchaseButtons() {
    const Ref<GaragePlayer> item = CurrentItem();
    if (!item)
        return;
    const bool locked = !item->ShipStats().Unlocked;
    const Ref<::PlayerShipData> data = item->PlayerShipData();
    // A vehicle without data gets prices of 0, which hides both buttons.
    const int hard = data ? data->HardCurrency : 0;
    const int soft = data ? data->SoftCurrency : 0;
    // A price of 0 means the vehicle is not sold for that currency, so its button stays away.
    if (HardCurrencyButton) {
        HardCurrencyButton->GetOwner().SetActive(locked && hard > 0);
        if (const Ref<Label> label = HardCurrencyButton->Text())
            label->SetText(std::to_string(hard));
    }
    if (SoftCurrencyButton) {
        SoftCurrencyButton->GetOwner().SetActive(locked && soft > 0);
        if (const Ref<Label> label = SoftCurrencyButton->Text())
            label->SetText(UtilityFunctions::ConvertToMoney(soft));
    }
}

// Ownership and price are tested again here and not left to the buttons' visibility, so an owned
// vehicle or one without a price in this currency never reaches the payment.
void GarageMenu::BuyItemCurrency(CurrencyType currencyType) {
    const Ref<GaragePlayer> item = CurrentItem();
    if (!item || !item->PlayerShipData() || item->ShipStats().Unlocked)
        return;
    const ::PlayerShipData& data = *item->PlayerShipData();
    const int price = currencyType == CurrencyType::SoftCurrency ? data.SoftCurrency : data.HardCurrency;
    if (price <= 0)
        return;
    if (Account::Instance().PurchaseItem(price, currencyType))
        ItemPurchased(CurrentItemIndex());
}

// Marks the vehicle at this place as owned, without taking any payment. A place outside the list
// is ignored.
void GarageMenu::ItemPurchased(int value) {
    if (value < 0 || value >= static_cast<int>(items.size()) || !items[value])
        return;
    GaragePlayer& item = *items[value];
    // Loading first picks up what UnlockVehicle has just stored. Without it, the Save below would
    // write this item's older stats, and their upgrades, over the new ones.
    item.Load();
    item.ShipStats().Unlocked = true;
    item.Save();
    EncryptedPrefs::Save();
    item.ResetAllMaterials();
    // The unlocked vehicle need not be the one on show, and then the screen stays as it is. If it
    // is on show, its index is saved now, because ShowItem did not save it while it was locked.
    if (value == CurrentItemIndex()) {
        LockedEvent(false, false, false);
        SetPurchaseButtons();
        Account::Instance().SaveShipIndex();
    }
}

// Starts from the stored stats if there are any, so a vehicle that already has upgrades keeps them
// unless full ones are asked for. A vehicle never stored starts from the defaults.
void GarageMenu::UnlockVehicle(const std::string& vehicleId, bool fullyUpgraded) {
    ::ShipStats stats = ShipStats::Load(vehicleId).value_or(CharacterShip::CreateDefaultShipsStats(false));
    stats.Unlocked = true;
    if (fullyUpgraded) {
        // Only the upgrade slots are taken from the fully upgraded defaults; the other stats stay
        // as loaded.
        const std::vector<UpgradeSlotInfo> full = CharacterShip::CreateDefaultShipsStats(true).Upgrades;
        stats.Upgrades = full;
    }
    // Must come before the garage is told, since ItemPurchased reads the stats back from the save.
    stats.Save(vehicleId);
    EncryptedPrefs::Save();
    const Ref<GarageMenu> garage = Find();
    if (!garage)
        return;
    const std::vector<Ref<GaragePlayer>>& all = garage->Items();
    for (int index = 0; index < static_cast<int>(all.size()); ++index)
        if (all[index] && all[index]->ShipID() == vehicleId) {
            // Brings the garage's own copy and its buttons up to date; the item is then told that
            // its stats have changed, once they are loaded.
            garage->ItemPurchased(index);
            all[index]->ShipStatsChanged();
            return;
        }
}

}
