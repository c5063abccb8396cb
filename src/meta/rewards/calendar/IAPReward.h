#pragma once

#include "meta/rewards/calendar/AmountReward.h"

namespace Taldorin::DailyReward {

/// A calendar card that gives a vehicle, fully upgraded; its amount is only shown.
class IAPReward : public AmountReward {
public:
    std::string ShipId = "German_PanzerIV";

    static void Describe(engine::TypeBuilder<IAPReward>& type);

    void ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                     std::function<void()> callback) const override;
};

}
