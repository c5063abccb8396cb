/*
 * Claims a vehicle card by granting ShipId directly, without a fly-in, so the record and the
 * position are ignored before the callback is handed on.
 */
#include "meta/rewards/calendar/IAPReward.h"

#include "meta/rewards/vehicles/RewardVehicle.h"

namespace Taldorin::DailyReward {

void IAPReward::Describe(engine::TypeBuilder<IAPReward>& type) {
    type.Base<AmountReward>();
    type.Field("ShipId", &IAPReward::ShipId);
}

void IAPReward::ClaimReward(const GeneratedRewardSaveData& /*record*/, engine::Vec3 /*uiWorldPosition*/,
                            std::function<void()> callback) const {
    RewardVehicle::Grant(ShipId);
    CallBackLater(std::move(callback));
}

}
