/*
 * Ties the paged list to the vehicle's skins, with their own save key and the record's SkinId.
 */
#pragma once

#include "meta/garage/customization/CustomizationUI.h"

namespace Taldorin::Customization {

/// The paints of the shown vehicle, sold for gold.
class SkinUI : public CustomizationUI {
public:
    static void Describe(engine::TypeBuilder<SkinUI>& type);

    std::string unLockSaveId() const override { return "UnlockedSkins"; }
    std::string analyticsId() const override { return "SkinShop"; }

protected:
    void OnDisabled() override;
    int EntryCount() const override;
    Entry EntryAt(int index) const override;
    std::string& Fitted(ShipStats& stats) const override { return stats.SkinId; }
    void TryOn(const std::string& id) override;
    // An equip click need not follow a preview, so the skin is put on the vehicle here too.
    void OnFitted(const std::string& id) override { TryOn(id); }
};

}
