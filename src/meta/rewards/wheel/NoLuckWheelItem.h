/*
 * Gives the wheel a losing sector that still has a name, a weight and a winning effect.
 */
#pragma once

#include "meta/rewards/wheel/WheelItemBase.h"

namespace Scrapvale::SpinTheWheelMiniGame {

/// A sector that gives nothing.
class NoLuckWheelItem : public Taldorin::SpinTheWheel::WheelItemBase {
public:
    static void Describe(engine::TypeBuilder<NoLuckWheelItem>& type) { type.Base<WheelItemBase>(); }

    void GetReward() override {}
};

}
