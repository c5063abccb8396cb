/*
 * Describes a gold prize whose label reads like "50 x" while its popup adds the item's name.
 */
#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Taldorin::SpinTheWheel {

/// A sector of gold.
class HardCurrencyWheelItem : public WheelItemBase {
public:
    int Amount = 50;
    // Applied only when SetValue runs; GetReward pays Amount as it stands.
    float Modifier = 1;

    static void Describe(engine::TypeBuilder<HardCurrencyWheelItem>& type);

    void GetReward() override;
    std::string PopupMessage() const override;
    std::string ItemName() const override { return std::to_string(Amount) + " x"; }
    void SetValue(float value) override;
};

}
