#pragma once

#include "meta/rewards/calendar/RewardBase.h"

namespace Taldorin::DailyReward {

/// The calendar's rewards: fixed ones for the card places of the first two sets, and a pool that fills the rest.
class DailyRewardsData : public engine::Asset {
public:
    std::vector<engine::Ref<RewardBase>> Days;
    std::vector<engine::Ref<RewardBase>> RandomRewards;

    static void Describe(engine::TypeBuilder<DailyRewardsData>& type);

    /// A set of `total` cards for a set that begins after `day` days: the fixed rewards from place `day` on, then
    /// random ones ordered by priority. With an empty pool the set is only as long as the fixed rewards allow.
    virtual std::vector<GeneratedRewardSaveData> GenerateRewards(int day, int total, engine::Random& random) const;
    virtual engine::Ref<RewardBase> GetReward(const GeneratedRewardSaveData& record) const;
    virtual engine::Ref<RewardBase> GetReward(const std::string& id) const;

    /// Grants a card that is not yet collected and marks it collected; a card whose reward is gone is only marked.
    virtual void ClaimReward(GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                             std::function<void()> callback) const;
};

}
