#pragma once

#include "engine/base/Event.h"
#include "meta/rewards/login/RewardModel.h"

#include <vector>

namespace Taldorin::GamerServices::DailyReward {

class IDailyRewardModel;

/// A screen that shows the login reward's days.
class IDailyRewardView {
public:
    virtual ~IDailyRewardView() = default;

    virtual IDailyRewardModel* Model() const = 0;
    virtual void SetModel(IDailyRewardModel* value) = 0;

    /// A claim asked for by day index; nothing raises it at present.
    virtual engine::Event<int>& ClaimReward() = 0;
    virtual void SetRewards(const std::vector<RewardModel>& days) = 0;
    virtual void UpdateView() = 0;
    virtual void ShowAvailable() = 0;
};

}
