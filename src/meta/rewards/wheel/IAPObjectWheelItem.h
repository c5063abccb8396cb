#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Taldorin::SpinTheWheel {

/// A sector that gives a product of the shop, as though it had been bought; it takes the product's title and
/// picture.
class IAPObjectWheelItem : public WheelItemBase {
public:
    std::string ProductId;
    float Modifier = 1;

    static void Describe(engine::TypeBuilder<IAPObjectWheelItem>& type);

    void GetReward() override;
    std::string PopupMessage() const override;
    std::string ItemName() const override;

protected:
    void OnWake() override;
};

}
