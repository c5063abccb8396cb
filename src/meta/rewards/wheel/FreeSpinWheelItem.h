#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Taldorin::SpinTheWheel {

class SpinTheWheelBase;

/// A sector that gives extra spins of its wheel: `Amount`, or with `UseRandomAmount` from 1 to `Amount`.
class FreeSpinWheelItem : public WheelItemBase {
public:
    engine::Ref<SpinTheWheelBase> SpinTheWheelObject;
    bool UseRandomAmount = true;
    int Amount = 3;

    static void Describe(engine::TypeBuilder<FreeSpinWheelItem>& type);

    void GetReward() override;
    std::string PopupMessage() const override;
    std::string ItemName() const override;

private:
    int given = 1;
};

}
