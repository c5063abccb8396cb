/*
 * Describes a player vehicle's data to the type builder and answers three lookups on it. Gun
 * modifiers and skins are searched in lists, while the upgrade stats are separate pairs of fields
 * chosen by slot. The lookups change nothing, and each treats a miss in its own way: neutral
 * modifiers, an empty result or 0.
 */
#include "core/data/PlayerShipData.h"

using namespace engine;

void GunSlotTypeModifier::Describe(TypeBuilder<GunSlotTypeModifier>& type) {
    type.Field("SlotType", &GunSlotTypeModifier::SlotType);
    type.Field("Damage", &GunSlotTypeModifier::Damage);
    type.Field("Range", &GunSlotTypeModifier::Range);
    type.Field("FireRate", &GunSlotTypeModifier::FireRate);
}

void PlayerShipData::UpgradeCurrency::Describe(TypeBuilder<UpgradeCurrency>& type) {
    type.Field("CurrencyType", &UpgradeCurrency::CurrencyType);
    type.Field("Currency", &UpgradeCurrency::Currency);
}

void PlayerShipData::UpgradeInfo::Describe(TypeBuilder<UpgradeInfo>& type) {
    type.Field("UpgradeSlot", &UpgradeInfo::UpgradeSlot);
    type.Field("UpgradeCurrencys", &UpgradeInfo::UpgradeCurrencys);
}

void PlayerShipData::Describe(TypeBuilder<PlayerShipData>& type) {
    // The name and flag come from the base description; the list below holds just what a player's
    // vehicle adds.
    type.Base<ShipDataObject>();
    type.Field("SoftCurrency", &PlayerShipData::SoftCurrency);
    type.Field("HardCurrency", &PlayerShipData::HardCurrency);
    type.Field("IAPOnly", &PlayerShipData::IAPOnly);
    type.Field("DailyRewards", &PlayerShipData::DailyRewards);
    type.Field("Locked", &PlayerShipData::Locked);
    type.Field("RewardMultiplier", &PlayerShipData::RewardMultiplier);
    type.Field("UseGlowingAmmo", &PlayerShipData::UseGlowingAmmo);
    type.Field("BuildInTurret", &PlayerShipData::BuildInTurret);
    type.Field("NoTurret", &PlayerShipData::NoTurret);
    type.Field("IAPId", &PlayerShipData::IAPId);
    type.Field("ShopCameraSettings", &PlayerShipData::ShopCameraSettings);
    type.Field("SpecialBuyMessage", &PlayerShipData::SpecialBuyMessage);
    type.Field("SpecialMessage", &PlayerShipData::SpecialMessage);
    type.Field("PrimaryGunLvlMin", &PlayerShipData::PrimaryGunLvlMin);
    type.Field("PrimaryGunLvlMax", &PlayerShipData::PrimaryGunLvlMax);
    type.Field("CommanderPrimaryDamage", &PlayerShipData::CommanderPrimaryDamage);
    type.Field("AutomaticGunLvlMin", &PlayerShipData::AutomaticGunLvlMin);
    type.Field("AutomaticGunLvlMax", &PlayerShipData::AutomaticGunLvlMax);
    type.Field("CommanderAutomaticDamage", &PlayerShipData::CommanderAutomaticDamage);
    type.Field("ArmorLvlMin", &PlayerShipData::ArmorLvlMin);
    type.Field("ArmorLvlMax", &PlayerShipData::ArmorLvlMax);
    type.Field("CommanderArmor", &PlayerShipData::CommanderArmor);
    type.Field("SpeedLvlMin", &PlayerShipData::SpeedLvlMin);
    type.Field("SpeedLvlMax", &PlayerShipData::SpeedLvlMax);
    type.Field("CommanderSpeed", &PlayerShipData::CommanderSpeed);
    type.Field("GunModifiers", &PlayerShipData::GunModifiers);
    type.Field("UpgradeItems", &PlayerShipData::UpgradeItems);
    type.Field("Skins", &PlayerShipData::Skins);
}

// Returns a copy, so changing the result leaves the vehicle's data as it was.
GunSlotTypeModifier PlayerShipData::GetGunModifiers(::SlotType slotType) const {
    const Found<const GunSlotTypeModifier> found = FindFirst(GunModifiers, &GunSlotTypeModifier::SlotType, slotType);
    // Only the slot type is given here, so damage, range and fire rate keep their initial 1. A
    // damage of 40 on a slot without an entry thus stays 40 after multiplying.
    return found ? *found : GunSlotTypeModifier{slotType};
}

// Only an empty id is turned into "Default". An unknown id is not, and neither is a vehicle
// without a default skin covered, so callers must check the result before using it.
Found<const Skin> PlayerShipData::GetSkin(std::string_view id) const {
    return FindFirst(Skins, &Skin::Id, id.empty() ? Skin::DefaultId : id);
}

float PlayerShipData::GetUpgradeLevel(UpgradeSlotType slot, bool getMax) const {
    switch (slot) {
    case UpgradeSlotType::PrimairyGun: return getMax ? PrimaryGunLvlMax : PrimaryGunLvlMin;
    case UpgradeSlotType::SecondaryGun: return getMax ? AutomaticGunLvlMax : AutomaticGunLvlMin;
    case UpgradeSlotType::Armor: return getMax ? ArmorLvlMax : ArmorLvlMin;
    case UpgradeSlotType::Speed: return getMax ? SpeedLvlMax : SpeedLvlMin;
    }
    // Reached by a slot value that none of the cases names.
    return 0;
}
