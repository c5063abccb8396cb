#pragma once

#include "core/base/Found.h"
#include "core/data/CameraSetting.h"
#include "core/data/ShipDataObject.h"
#include "core/data/Skin.h"
#include "core/types/GameEnums.h"

/// Multipliers on the guns of one kind of slot. Only the damage is applied.
struct GunSlotTypeModifier {
    ::SlotType SlotType = ::SlotType::MainGunsA1;
    float Damage = 1;
    float Range = 1;
    float FireRate = 1;

    static void Describe(engine::TypeBuilder<GunSlotTypeModifier>& type);
};

/// A vehicle that the player can own: its prices, its stats at upgrade levels 0 and 5 as fractions of the game's
/// limits, the weight of a commander's bonus on each, its upgrade prices and its skins.
class PlayerShipData : public ShipDataObject {
public:
    /// One price of an upgrade step.
    struct UpgradeCurrency {
        ::CurrencyType CurrencyType = ::CurrencyType::SoftCurrency;
        int Currency = 0;

        static void Describe(engine::TypeBuilder<UpgradeCurrency>& type);
    };

    /// The prices of one stat's upgrades, a step at a time.
    struct UpgradeInfo {
        UpgradeSlotType UpgradeSlot = UpgradeSlotType::PrimairyGun;
        std::vector<UpgradeCurrency> UpgradeCurrencys;

        static void Describe(engine::TypeBuilder<UpgradeInfo>& type);
    };

    int SoftCurrency = 0;
    int HardCurrency = 0;

    /// Sold only in the shop, or only given by the daily rewards.
    bool IAPOnly = false;
    bool DailyRewards = false;

    /// A new saved record of an unlocked vehicle starts owned.
    bool Locked = true;

    /// Mission rewards with this vehicle are multiplied by it.
    float RewardMultiplier = 1;

    /// The guns fire glowing shells tinted like the vehicle.
    bool UseGlowingAmmo = false;

    /// The vehicle has its special turret built in, or can have none; either way no special gun is fitted.
    bool BuildInTurret = false;
    bool NoTurret = false;

    /// The shop's product that sells the vehicle.
    std::string IAPId;
    CameraSetting ShopCameraSettings;

    /// Shown on the special offer in place of its rewards line.
    bool SpecialBuyMessage = false;
    std::string SpecialMessage;

    float PrimaryGunLvlMin = 0;
    float PrimaryGunLvlMax = 0;
    float CommanderPrimaryDamage = 0;
    float AutomaticGunLvlMin = 0;
    float AutomaticGunLvlMax = 0;
    float CommanderAutomaticDamage = 0;
    float ArmorLvlMin = 0;
    float ArmorLvlMax = 0;
    float CommanderArmor = 0;
    float SpeedLvlMin = 0;
    float SpeedLvlMax = 0;
    float CommanderSpeed = 0;

    std::vector<GunSlotTypeModifier> GunModifiers;
    std::vector<UpgradeInfo> UpgradeItems;
    std::vector<Skin> Skins;

    static void Describe(engine::TypeBuilder<PlayerShipData>& type);

    /// The slot type's entry, else one that changes nothing.
    GunSlotTypeModifier GetGunModifiers(::SlotType slotType) const;

    /// The skin of that id; the default skin for an empty id.
    Found<const Skin> GetSkin(std::string_view id) const;

    /// The stat at upgrade level 5 when `getMax`, else at level 0; 0 for what is no stat.
    float GetUpgradeLevel(UpgradeSlotType slot, bool getMax) const;
};
