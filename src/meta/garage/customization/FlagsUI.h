/*
 * Ties the paged list to flags, with a save key and a record field of their own, so that they stay
 * apart from skins.
 */
#pragma once

#include "meta/garage/customization/CustomizationUI.h"

namespace Taldorin::Customization {

/// The flags that the vehicle can fly, each sold for the same gold.
class FlagsUI : public CustomizationUI {
public:
    int FlagPrice = 20;

    static void Describe(engine::TypeBuilder<FlagsUI>& type);

    std::string unLockSaveId() const override { return "UnlockedFlags"; }
    std::string analyticsId() const override { return "FlagsShop"; }

protected:
    void OnWake() override;
    void OnDisabled() override;
    int EntryCount() const override;
    Entry EntryAt(int index) const override;
    // Returned by reference because equipping assigns the new id through it.
    std::string& Fitted(ShipStats& stats) const override { return stats.FlagId; }
    void TryOn(const std::string& id) override;
};

}
