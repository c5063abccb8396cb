/*
 * Describes a cash prize that shows the same text, such as "50" followed by the item's name, on
 * the wheel and in the popup.
 */
#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Taldorin::SpinTheWheel {

/// A sector of cash.
class SoftCurrencyWheelItem : public WheelItemBase {
public:
    int Amount = 50;

    static void Describe(engine::TypeBuilder<SoftCurrencyWheelItem>& type);

    void GetReward() override;
    std::string PopupMessage() const override { return std::to_string(Amount) + " " + BaseName(); }
    std::string ItemName() const override { return PopupMessage(); }
};

}
