#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Taldorin::SpinTheWheel {

/// A sector of gold whose amount follows a price: a hundredth of it, times `Modifier`, up to `MaxAmount`.
class IAPCurrencyWheelItem : public WheelItemBase {
public:
    int Amount = 50;
    float Modifier = 1;
    int MaxAmount = -1;

    static void Describe(engine::TypeBuilder<IAPCurrencyWheelItem>& type);

    void GetReward() override;
    std::string PopupMessage() const override { return std::to_string(Amount) + " " + BaseName(); }
    std::string ItemName() const override { return std::to_string(Amount) + " x"; }
    void SetValue(float value) override;
};

}
