#pragma once

#include "meta/rewards/calendar/AmountReward.h"

namespace Taldorin::DailyReward {

/// A calendar card of soft currency (cash), which flies to its counter and is credited as it lands.
class MoneyReward : public AmountReward {
public:
    static void Describe(engine::TypeBuilder<MoneyReward>& type);

    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

}
