#pragma once

#include "core/types/GameEnums.h"
#include "meta/garage/GaragePlayer.h"
#include "meta/garage/ItemSelect.h"

class ShopCamera;

namespace engine {
class Label;
}

namespace Taldorin::Garage {

using BoolEvent = engine::WiredEvent<bool>;

/// The garage: every vehicle of the shop on the turntable, one at a time, with its name, its lock state for the
/// screen's panels and the buttons that buy it. The shown vehicle is the account's vehicle. Anything that gives a
/// vehicle while the garage is up unlocks it through ItemPurchased.
class GarageMenu : public ItemSelect<GaragePlayer> {
public:
    /// The holder of one vehicle; it carries a GaragePlayer.
    engine::Ref<engine::SceneObject> BoatTemplate;
    engine::Ref<engine::Label> ItemName;
    engine::Ref<::ShopCamera> ShopCamera;
    engine::Ref<UI::UIButton> HardCurrencyButton;
    engine::Ref<UI::UIButton> SoftCurrencyButton;
    std::string ShopMenu;

    /// The shown vehicle's lock state, for the panels that depend on it.
    BoolEvent ItemUnlocked;
    BoolEvent Itemlocked;
    BoolEvent IAPOnly;
    BoolEvent IAPOnlyInvert;
    BoolEvent DailyRewards;

    /// Shown on every third visit to the garage.
    engine::Ref<engine::SceneObject> AdOffer;

    static void Describe(engine::TypeBuilder<GarageMenu>& type);

    /// The garage of the menu scene, when it is up.
    static engine::Ref<GarageMenu> Find();

    /// Unlocks the vehicle at that place of the carousel, taking over a record that was just saved for it.
    void ItemPurchased(int value);

    /// Buys the shown vehicle; the account tells the player when the money is short.
    void BuyItemCurrency(CurrencyType currencyType);

    /// Unlocks a vehicle given outside the garage: its record is saved unlocked, keeping what was fitted to it, and
    /// the garage, when it is up, takes it over. A vehicle given fully upgraded gets every slot at level 5.
    static void UnlockVehicle(const std::string& vehicleId, bool fullyUpgraded = false);

    void ShowItem(int index) override;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    std::vector<engine::Ref<GaragePlayer>> SpawnShopItems() override;

private:
    void SetPurchaseButtons();
    void LockedEvent(bool value, bool shopOnly, bool dailyRewards);

    static inline int _menuLoadCount = 0;
};

}
