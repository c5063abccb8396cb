#pragma once

#include "core/base/Found.h"
#include "core/types/GameEnums.h"
#include "engine/content/TypeBuilder.h"

struct UpgradeSlotInfo {
    int Level = 0;
    UpgradeSlotType SlotType = UpgradeSlotType::PrimairyGun;

    static void Describe(engine::TypeBuilder<UpgradeSlotInfo>& type);
};

/// What is saved of one of the player's vehicles. An empty id means the default skin or flag, or no special gun.
struct ShipStats {
    static constexpr int MaxLevel = 5;

    std::vector<UpgradeSlotInfo> Upgrades;
    bool Unlocked = false;
    std::string SkinId;
    std::string FlagId;
    std::string SpecialGunId;

    static void Describe(engine::TypeBuilder<ShipStats>& type);

    /// The saved record of the vehicle with this id; nothing when there is none or it is damaged.
    static std::optional<ShipStats> Load(const std::string& shipId);

    /// Replaces that record, without committing the store.
    void Save(const std::string& shipId) const;

    /// The slot's first entry.
    Found<UpgradeSlotInfo> GetUpgrade(UpgradeSlotType slot) {
        return FindFirst(Upgrades, &UpgradeSlotInfo::SlotType, slot);
    }
    Found<const UpgradeSlotInfo> GetUpgrade(UpgradeSlotType slot) const {
        return FindFirst(Upgrades, &UpgradeSlotInfo::SlotType, slot);
    }
};
