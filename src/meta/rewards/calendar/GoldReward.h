#pragma once

#include "meta/rewards/calendar/AmountReward.h"

namespace Taldorin::DailyReward {

/// A calendar card of hard currency (gold), which flies to its counter and is credited as it lands.
class GoldReward : public AmountReward {
public:
    static void Describe(engine::TypeBuilder<GoldReward>& type);

    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

}
